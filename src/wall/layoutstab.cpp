#include "wall/layoutstab.h"

#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "wall/screenpictures.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::wall {

namespace {
constexpr QSize kThumbnail(118, 92);
}

LayoutsTab::LayoutsTab(const paths::Paths& paths, tables::Session& tables, QWidget* parent)
    : QWidget(parent), tables_(tables)
{
    picker_ = new QTabWidget(this);
    picker_->setObjectName("layoutpicker");
    picker_->addTab(pickerPage(paths, 1), " Layouts 1 - 6 ");
    picker_->addTab(pickerPage(paths, 2), " Layouts 7 - 11 ");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picker_);
    layout->addWidget(datePages(paths));
    layout->addWidget(familyPlannerNames());
    layout->addStretch(1);
    setNamesVisible(false);
}

QWidget* LayoutsTab::pickerPage(const paths::Paths& paths, int page)
{
    auto* widget = new QWidget(this);
    auto* grid = new QGridLayout(widget);
    grid->setSpacing(6);
    for (std::size_t i = 0; i < wallLayouts().size(); ++i) {
        const WallLayout& entry = wallLayouts()[i];
        if (entry.pickerPage != page)
            continue;
        auto* marker = new QFrame(widget);
        marker->setObjectName("marker" + entry.code);
        marker->setFixedSize(kThumbnail + QSize(10, 10));
        marker->setStyleSheet("QFrame#marker" + entry.code + " { border: 3px solid #d02020; }");
        marker->hide();
        markers_[i] = marker;

        auto* thumb = new ui::ClickableLabel(widget);
        thumb->setObjectName("thumb" + entry.code);
        thumb->setFixedSize(kThumbnail);
        thumb->setAlignment(Qt::AlignCenter);
        thumb->setToolTip(QStringLiteral("Layout %1").arg(entry.code));
        QLabel* picture = pictureLabel(paths, entry.thumbnail, kThumbnail, nullptr);
        if (picture->pixmap().isNull())
            thumb->setText(entry.code);
        else
            thumb->setPixmap(picture->pixmap());
        delete picture;
        const QString code = entry.code;
        connect(thumb, &ui::ClickableLabel::clicked, this, [this, code] { emit layoutPicked(code); });

        const int row = (entry.pickerPosition - 1) / 3;
        const int column = (entry.pickerPosition - 1) % 3;
        grid->addWidget(marker, row, column, Qt::AlignCenter);
        grid->addWidget(thumb, row, column, Qt::AlignCenter);
    }
    grid->setRowStretch(2, 1);
    return widget;
}

QWidget* LayoutsTab::datePages(const paths::Paths& paths)
{
    auto* box = new QGroupBox("Date Page Layouts", this);
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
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
        connect(option, &QRadioButton::clicked, this, [this, flag] { emit datePageChosen(flag); });
        layout->addWidget(option);
    }
    auto* help = new ui::ClickableLabel(box);
    help->setObjectName("helpDatePages");
    help->setToolTip("Wall Bottom Templates");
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
    policy.setRetainSizeWhenHidden(true);
    names_->setSizePolicy(policy);
    auto* form = new QFormLayout(names_);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(names_);
        box->setObjectName(QStringLiteral("name%1").arg(i + 1));
        box->setMaxLength(30);
        const QString field = QStringLiteral("name%1").arg(i + 1);
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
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
    for (int i = 0; i < 4; ++i)
        nameBoxes_[size_t(i)]->setText(days ? days->trimmed(QStringLiteral("name%1").arg(i + 1)) : QString());
}

void LayoutsTab::markLayout(const WallLayout& layout)
{
    picker_->setCurrentIndex(layout.pickerPage - 1);
    for (std::size_t i = 0; i < wallLayouts().size(); ++i)
        markers_[i]->setVisible(wallLayouts()[i].code == layout.code);
}

int LayoutsTab::pickerPage() const { return picker_->currentIndex() + 1; }

bool LayoutsTab::markerShown(const QString& code) const
{
    for (std::size_t i = 0; i < wallLayouts().size(); ++i)
        if (wallLayouts()[i].code == code)
            return !markers_[i]->isHidden();
    return false;
}

void LayoutsTab::showDatePageFlags(int standard, int designer, int familyPlanner)
{
    const int flags[3] = {standard, designer, familyPlanner};
    for (int i = 0; i < 3; ++i)
        if (flags[i] == 1)
            options_[size_t(i)]->setChecked(true);
}

void LayoutsTab::setNamesVisible(bool on) { names_->setVisible(on); }
bool LayoutsTab::namesVisible() const { return !names_->isHidden(); }

}  // namespace orl::wall
