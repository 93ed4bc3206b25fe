/*
 * Adds a grouped style choice to the shared new-project dialog and writes the card row from the
 * chosen style. Group boxes are built first and remembered by group text, then each style's button
 * is put into its box. Button ids are indexes into cardStyles(), which ties the checked button to
 * the style written on OK.
 */
#include "shell/newcard.h"

#include "shell/newprojectrows.h"
#include "shell/newprojectstyles.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

namespace orl::shell {

namespace {

// Which column each group stands in, so the three columns are of like height.
int columnOf(const QString& group)
{
    // The texts are compared exactly, spaces included, so a renamed group falls through to the
    // last column.
    if (group == " Invitations ")
        return 0;
    if (group == "Announcements" || group == "Holiday Greeting")
        return 1;
    return 2;
}

}  // namespace

newcard::newcard(const ui::Context& context, QWidget* parent)
    : NewProjectDialog(context,
                       {"newcard", "Create a New Photo Card", "Photo Card Name:", true, true},
                       parent),
      styles_(new QButtonGroup(this))
{
    auto* heading = new QLabel("  Select a Card Style Below  ", this);
    heading->setObjectName("styleHeading");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    body()->addWidget(heading);

    // Three columns of group boxes, each box as tall as its buttons.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    QVBoxLayout* column[3];
    for (auto& c : column) {
        c = new QVBoxLayout;
        columns->addLayout(c, 1);
    }
    // Lets the button loop find a box by its group text, whatever order the styles come in.
    std::map<QString, QVBoxLayout*> groupLayouts;
    for (const QString& group : cardStyleGroups()) {
        auto* box = new QGroupBox(group, this);
        auto* inner = new QVBoxLayout(box);
        inner->setSpacing(3);
        groupLayouts[group] = inner;
        column[columnOf(group)]->addWidget(box);
    }
    // The stretch goes in after the boxes, so spare height collects below them and does not make
    // them taller.
    for (auto& c : column)
        c->addStretch(1);

    const auto& styles = cardStyles();
    for (int i = 0; i < int(styles.size()); ++i) {
        auto* button = new QRadioButton(styles[i].caption, this);
        button->setObjectName(QString("style%1").arg(i + 1));
        styles_->addButton(button, i);
        // The style's group must be one that cardStyleGroups() lists, since operator[] yields a
        // null layout for an unknown key.
        groupLayouts[styles[i].group]->addWidget(button);
    }
    // Starts with one button checked, so OK has a valid index for at().
    styles_->button(initialCardStyle())->setChecked(true);
    body()->addLayout(columns);
}

int newcard::chosenStyle() const { return styles_->checkedId(); }

void newcard::writeRows(tables::Session& tables, const QString& name)
{
    writeCardRow(tables, name, cardStyles().at(size_t(chosenStyle())));
}

}  // namespace orl::shell
