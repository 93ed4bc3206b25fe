/*
 * Loads the user's month names and the picked month's holidays and ticked date sets into the
 * context. Both day arrays are indexed by day of the month, and a later row for the same day
 * replaces an earlier one, while the holiday list text keeps a line for each.
 */
#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/datetext.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::calendar {

namespace {

bool inMonth(const QDate& date, int year, int month)
{
    return date.isValid() && date.year() == year && date.month() == month;
}

void setDay(DayArray& days, const QDate& date, const QString& description)
{
    // replacethemcd takes the fourth and fifth characters of this text as the day, so the month
    // must fill two digits.
    days.set(date.day(), 1, tables::formatDateText(date, tables::YearDigits::Four));
    days.set(date.day(), 2, trimBlanks(description));
}

}  // namespace

void loadmonths(MonthContext& ctx)
{
    bool read = false;
    forEachStoredRow(ctx.tables(), QStringLiteral("months"), [&](const tables::Table& row) {
        // The scan cannot stop early, so the flag skips the rows after the first; an empty table
        // leaves the names as they were.
        if (read)
            return;
        for (int m = 1; m <= 12; ++m)
            ctx.amonth.set(m, storedText(row, QStringLiteral("mo_name%1").arg(m)));
        read = true;
    });
}

QString dayListLine(const QDate& date, const QString& description)
{
    // 4 July becomes 07/04, a blank, the trimmed description and a carriage return.
    return QStringLiteral("%1/%2 ")
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
           + trimBlanks(description) + QChar(13);
}

void loadholidays(MonthContext& ctx)
{
    // Blanked before the month check, so a month outside 1 to 12 leaves no entries from the month
    // before.
    ctx.holidayarray.fill(blankText());
    ctx.datesetarray.fill(blankText());
    ctx.holidays = blankText();
    ctx.smonth = QString::number(ctx.pickedmonthnumber);

    const int year = ctx.startyear;
    const int month = ctx.pickedmonthnumber;
    if (!isCalendarMonth(month))
        return;

    forEachStoredRow(ctx.tables(), QStringLiteral("holidays"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("hdate"));
        if (!inMonth(date, year, month))
            return;
        const QString description = storedText(row, QStringLiteral("hdesc"));
        ctx.holidays += dayListLine(date, description);
        setDay(ctx.holidayarray, date, description);
    });

    // Read straight from the date-set table: the designers' tick list of
    // sets is theirs and must not be replaced or moved.
    forEachStoredRow(ctx.tables(), QStringLiteral("dateset"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("ds_date"));
        if (row.logical(QStringLiteral("ds_checked")) && inMonth(date, year, month))
            setDay(ctx.datesetarray, date, storedText(row, QStringLiteral("ds_desc")));
    });
}

}  // namespace orl::calendar
