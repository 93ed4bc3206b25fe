/*
 * Builds the tab with its two tick lists and the holiday symbol box, and stores the symbol in the
 * days table. The symbol is read once, at construction, and written back when an edit of the box
 * ends. The button only emits editDatesClicked; opening the editor is left to whoever connects to
 * that signal.
 */
#include "annual/cddatespage.h"

#include "designer/ticklists.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/fieldbox.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orl::annual {

namespace {

const QString kProjectsNotice = QStringLiteral(
    "Any 'My Date Sets' selected other than the current project must be selected every time you open this project");

QGroupBox* framed(const QString& caption, QWidget* content, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return frame;
}

}  // namespace

CdDatesPage::CdDatesPage(ui::Screen& designer, QWidget* parent) : QWidget(parent), designer_(designer)
{
    setObjectName("datesPage");
    auto* edit = new shell::scommand("  Add or Edit Dates", this);
    edit->setObjectName("editDates");
    edit->setToolTip("Edit Calendar Dates");
    // Inside a dialog, Enter in another field could otherwise press this button.
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, &CdDatesPage::editDatesClicked);

    tables::Session& t = designer.tables();
    projects_ = new designer::TickList(t, "ucaldata", "c_checked", "calname", this);
    projects_->setObjectName("Grid1");
    connect(projects_, &designer::TickList::ticked, this,
            [this] { designer_.services().notice(kProjectsNotice); });
    dateSets_ = new designer::TickList(t, "tdateset", "ds_checked", "ds_id", this);
    dateSets_->setObjectName("Grid3");

    holiday_ = new QLineEdit(this);
    holiday_->setObjectName("holidaySymbol");
    // Without a days table the box stays empty and storeHolidaySymbol writes nothing. setText also
    // clears the modified flag, so passing through the box without typing stores nothing.
    if (tables::Table* days = t.find("days")) {
        ui::limitToField(holiday_, *days, "holiday");
        holiday_->setText(days->trimmed("holiday"));
    }
    connect(holiday_, &QLineEdit::editingFinished, this, &CdDatesPage::storeHolidaySymbol);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addWidget(framed("  My Date Sets   ", projects_, this), 1);
    layout->addWidget(new QLabel(" Check Date Sets to Print ", this));
    layout->addWidget(framed("  Other Date Sets   ", dateSets_, this), 1);
    layout->addWidget(new QLabel("Holiday Denote Symbol.  Leave blank for none", this));
    layout->addWidget(holiday_);
}

void CdDatesPage::reread()
{
    projects_->toFirstRow();
    dateSets_->toFirstRow();
    projects_->reread();
    dateSets_->reread();
}

void CdDatesPage::storeHolidaySymbol()
{
    // editingFinished comes on Enter and again when the focus leaves, so this check keeps one edit
    // from being written twice.
    if (!holiday_->isModified())
        return;
    try {
        if (tables::Table* days = designer_.tables().find("days")) {
            // The symbol is kept in the first row; an empty table is passed over without a write.
            days->first();
            if (!days->eof())
                days->replace("holiday", holiday_->text());
        }
        // Reached only when nothing threw. After a table error the flag stays set, so the write is
        // tried again the next time editing ends.
        holiday_->setModified(false);
    } catch (const tables::TableError& e) {
        designer_.services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

}  // namespace orl::annual
