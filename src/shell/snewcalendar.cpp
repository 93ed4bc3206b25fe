/*
 * Builds the date controls shared by the calendar dialogs and passes what the user chose to the
 * row writer of each calendar kind. The derived constructor decides through Dates whether a month
 * list is made at all. The choice is not stored anywhere else: startMonth and startYear read the
 * controls at the moment writeRows asks.
 */
#include "shell/snewcalendar.h"

#include "shell/basecontrols.h"
#include "shell/englishmonths.h"
#include "shell/newprojectrows.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>

namespace orl::shell {

namespace {
const QString kCaption = "Create New Project";
}

CalendarProjectDialog::CalendarProjectDialog(const ui::Context& context,
                                             const QString& screenName, Dates dates,
                                             QWidget* parent)
    : NewProjectDialog(context, {screenName, kCaption, "Project Name:"}, parent)
{
    // The clock is read once for both controls, so month and year belong to the same day even
    // around midnight at New Year.
    const QDate today = QDate::currentDate();

    yearSpinner_ = new sspin(this);
    yearSpinner_->setObjectName("yearSpinner");
    // Wide enough for any year; the dialog does not judge the year itself.
    yearSpinner_->setRange(1, 9999);
    yearSpinner_->setSingleStep(1);
    yearSpinner_->setValue(today.year());

    if (dates == Dates::YearOnly) {
        form()->addRow("Year", yearSpinner_);
        // Leaves monthList_ null, which startMonth takes as January.
        return;
    }
    monthList_ = new QComboBox(this);
    monthList_->setObjectName("monthList");
    monthList_->addItems(englishMonthNames());
    // List positions count from 0 and months from 1: June is 6 and selects position 5, and
    // startMonth adds the 1 back.
    monthList_->setCurrentIndex(today.month() - 1);

    auto* row = new QHBoxLayout;
    row->addWidget(monthList_, 1);
    row->addWidget(yearSpinner_);
    form()->addRow("Starting Month and Year:", row);
}

int CalendarProjectDialog::startMonth() const
{
    return monthList_ ? monthList_->currentIndex() + 1 : 1;
}

int CalendarProjectDialog::startYear() const { return yearSpinner_->value(); }

snewcalendar::snewcalendar(const ui::Context& context, QWidget* parent)
    : CalendarProjectDialog(context, "snewcalendar", Dates::MonthAndYear, parent)
{
}

void snewcalendar::writeRows(tables::Session& tables, const QString& name)
{
    // Besides the chosen start, this writer also takes today's date; the other two do not.
    writeWallCalendarRows(tables, name, startMonth(), startYear(), QDate::currentDate());
}

snewcalendarannual::snewcalendarannual(const ui::Context& context, QWidget* parent)
    : CalendarProjectDialog(context, "snewcalendarannual", Dates::YearOnly, parent)
{
}

void snewcalendarannual::writeRows(tables::Session& tables, const QString& name)
{
    // No month is passed on, as this dialog asks for the year alone.
    writeAnnualCalendarRows(tables, name, startYear());
}

snewcdcasecal::snewcdcasecal(const ui::Context& context, QWidget* parent)
    : CalendarProjectDialog(context, "snewcdcasecal", Dates::MonthAndYear, parent)
{
}

void snewcdcasecal::writeRows(tables::Session& tables, const QString& name)
{
    writeCdCaseCalendarRows(tables, name, startMonth(), startYear());
}

}  // namespace orl::shell
