/*
 * Builds the layout picker, the date page options and the Family Planner name boxes, one helper
 * for each, and stacks them in the constructor. Picks, option clicks and the help click leave as
 * signals for the owner to act on, while a typed name goes straight into the current `days` row
 * through the session. In the other direction the owner calls in to mark a layout, check an option
 * or reread the names. The session is held by reference and must outlive the tab.
 */
#include "wall/layoutstab.h"

#include "designer/picturecopies.h"
#include "designer/thumbnailpicker.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "wall/screenpictures.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orl::wall {

namespace {
constexpr QSize kThumbnail(118, 92);
}

LayoutsTab::LayoutsTab(const paths::Paths& paths, tables::Session& tables, QWidget* parent)
    : QWidget(parent), tables_(tables)
{
    picker_ = layoutPicker(paths);
    connect(picker_, &designer::ThumbnailPicker::picked, this, &LayoutsTab::layoutPicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picker_);
    layout->addWidget(datePages(paths));
    layout->addWidget(familyPlannerNames());
    layout->addStretch(1);
    // The names start hidden; this must follow familyPlannerNames(), which creates the group.
    setNamesVisible(false);
}

designer::ThumbnailPicker* LayoutsTab::layoutPicker(const paths::Paths& paths)
{
    designer::PickerLook look;
    look.name = QStringLiteral("layoutpicker");
    look.columns = 3;
    look.markerGap = 5;
    look.markerColour = QColor(0xd0, 0x20, 0x20);
    std::vector<designer::PickerThumbnail> thumbnails;
    // One thumbnail for each entry of wallLayouts(). The entry's code is also what markLayout()
    // and markerShown() use to address the picker; code "A1" gives the object names "thumbA1" and
    // "markerA1" and the text "Layout A1".
    for (const WallLayout& entry : wallLayouts()) {
        const QImage picture = designer::copyFor(existingFile(paths, entry.thumbnail), kThumbnail, designer::Fit::Keep);
        thumbnails.push_back({entry.code, entry.pickerPage, kThumbnail, QPixmap::fromImage(picture), entry.code,
                              QStringLiteral("Layout %1").arg(entry.code), "thumb" + entry.code,
                              "marker" + entry.code});
    }
    return new designer::ThumbnailPicker(look, {{" Layouts 1 - 6 ", {}}, {" Layouts 7 - 11 ", {}}}, thumbnails, this);
}

QWidget* LayoutsTab::datePages(const paths::Paths& paths)
{
    auto* box = new QGroupBox("Date Page Layouts", this);
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    // The options stand in screen order, which is not flag order, so each carries its flag:
    // Designer comes first but has flag 2 and is stored in options_[1].
    const struct {
        const char* name;
        const char* caption;
        int flag;
    } options[] = {{"optDesigner", "Designer", 2}, {"optStandard", "Standard", 1}, {"optFamilyPlanner", "Family Planner", 3}};
    for (const auto& o : options) {
        auto* option = new QRadioButton(QString::fromLatin1(o.caption), box);
        option->setObjectName(QString::fromLatin1(o.name));
        group->addButton(option);
        options_[size_t(o.flag - 1)] = option;
        const int flag = o.flag;
        // clicked comes from the user and not from setChecked(), so showDatePageFlags() can check
        // an option without announcing a choice.
        connect(option, &QRadioButton::clicked, this, [this, flag] { emit datePageChosen(flag); });
        layout->addWidget(option);
    }
    auto* help = new ui::ClickableLabel(box);
    help->setObjectName("helpDatePages");
    help->setToolTip("Wall Bottom Templates");
    // A label without a parent, used only to load the picture. Its pixmap is copied to the help
    // label before the delete below; if the picture did not load, a "?" stands in so there is
    // still something to click.
    QLabel* picture = pictureLabel(paths, "images\\help.jpg", {24, 24}, nullptr);
    if (picture->pixmap().isNull())
        help->setText("?");
    else
        help->setPixmap(picture->pixmap());
    delete picture;
    connect(help, &ui::ClickableLabel::clicked, this, &LayoutsTab::helpClicked);
    layout->addWidget(help);
    layout->addStretch(1);
    return box;
}

QWidget* LayoutsTab::familyPlannerNames()
{
    names_ = new QGroupBox("Family Planner Names", this);
    names_->setObjectName("familyPlannerNames");
    // Its room is kept while it is hidden, so showing it never makes the
    // designer grow.
    QSizePolicy policy = names_->sizePolicy();
    // The policy is a copy, so the change takes effect only with the setSizePolicy() that follows.
    policy.setRetainSizeWhenHidden(true);
    names_->setSizePolicy(policy);
    auto* form = new QFormLayout(names_);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(names_);
        box->setObjectName(QStringLiteral("name%1").arg(i + 1));
        box->setMaxLength(30);
        const QString field = QStringLiteral("name%1").arg(i + 1);
        // textEdited reports typing only, not setText(), so rereadNames() does not write the names
        // back. Each keystroke writes its field at once, and without a `days` table the text stays
        // in the box alone.
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            // An exception must not escape from a slot into Qt's event loop, so a failed write is
            // reported through the problem signal instead.
            try {
                tables::Table* days = tables_.find("days");
                if (days)
                    days->replace(field, text);
            } catch (const std::exception& e) {
                emit problem(QString::fromStdString(e.what()));
            }
        });
        nameBoxes_[size_t(i)] = box;
        form->addRow(QStringLiteral("Name %1:").arg(i + 1), box);
    }
    return names_;
}

void LayoutsTab::rereadNames()
{
    tables::Table* days = tables_.find("days");
    // Without a `days` table the boxes are emptied, so no names of an earlier row stay on show.
    for (int i = 0; i < 4; ++i)
        nameBoxes_[size_t(i)]->setText(days ? days->trimmed(QStringLiteral("name%1").arg(i + 1)) : QString());
}

void LayoutsTab::markLayout(const WallLayout& layout) { picker_->mark(layout.code); }
int LayoutsTab::pickerPage() const { return picker_->currentPage(); }
bool LayoutsTab::markerShown(const QString& code) const { return picker_->marked().contains(code); }

void LayoutsTab::showDatePageFlags(int standard, int designer, int familyPlanner)
{
    // Puts the flags in the order of options_, Standard, Designer, Family Planner. For (0, 1, 0)
    // only flags[1] is 1 and "Designer" is checked. With no flag at 1 the earlier choice stays,
    // and with several the last one wins, as the buttons exclude one another.
    const int flags[3] = {standard, designer, familyPlanner};
    for (int i = 0; i < 3; ++i)
        if (flags[i] == 1)
            options_[size_t(i)]->setChecked(true);
}

void LayoutsTab::setNamesVisible(bool on) { names_->setVisible(on); }
// isHidden() gives the group's own state, so the answer is right even while another side tab
// covers this one.
bool LayoutsTab::namesVisible() const { return !names_->isHidden(); }

}  // namespace orl::wall
