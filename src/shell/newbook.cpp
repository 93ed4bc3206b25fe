/*
 * Adds the style choice to the shared new-project dialog and, when the base class's OK procedure
 * calls back, writes the book rows with the chosen style's theme.
 */
#include "shell/newbook.h"

#include "shell/newprojectrows.h"
#include "shell/newprojectstyles.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace orl::shell {

newbook::newbook(const ui::Context& context, QWidget* parent)
    : NewProjectDialog(context, {"newbook", "Create a New Photo Book", "Photo Book Name:"}, parent),
      styles_(new QButtonGroup(this))
{
    auto* group = new QGroupBox("  Select a Book Style Below  ", this);
    group->setObjectName("styleGroup");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(18);
    const auto& styles = bookStyles();
    constexpr int rowsPerColumn = 5;
    for (int i = 0; i < int(styles.size()); ++i) {
        auto* button = new QRadioButton(styles[i].caption, group);
        button->setObjectName(QString("style%1").arg(i + 1));
        // The button's id is its index in bookStyles(), which is what lets checkedId() serve as
        // the chosen style.
        styles_->addButton(button, i);
        // Fills downwards first: index 6 goes to row 1 of the second column.
        grid->addWidget(button, i % rowsPerColumn, i / rowsPerColumn);
    }
    // One style is checked from the start, so chosenStyle() does not return the -1 of an empty
    // choice.
    styles_->button(initialBookStyle())->setChecked(true);
    body()->addWidget(group);
}

int newbook::chosenStyle() const { return styles_->checkedId(); }

void newbook::writeRows(tables::Session& tables, const QString& name)
{
    writeBookRows(tables, name, bookStyles().at(size_t(chosenStyle())).theme);
}

}  // namespace orl::shell
