/*
 * Builds one month's list in two passes, first the holidays and then the ticked date-set entries,
 * so the two groups are not merged by date. Both passes use the same month test and line format,
 * and a month without entries gives an empty string.
 */
#include "dates/sidelist.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/table.h"

namespace orl::dates {

QString holidayAndDateSetList(tables::Session& tables, int year, int month)
{
    QString text;
    // An empty or invalid date never matches. For year 2025 and month 3, 17 March 2025 is listed
    // and 17 March 2024 is not.
    auto inMonth = [year, month](const QDate& date) {
        return date.isValid() && date.year() == year && date.month() == month;
    };
    calendar::forEachStoredRow(tables, QStringLiteral("holidays"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("hdate"));
        if (inMonth(date))
            text += calendar::dayListLine(date, calendar::storedText(row, QStringLiteral("hdesc")));
    });
    // Every ticked entry takes part, whatever its set: the designers tick all
    // the rows of a set together.
    calendar::forEachStoredRow(tables, QStringLiteral("dateset"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("ds_date"));
        if (row.logical(QStringLiteral("ds_checked")) && inMonth(date))
            text += calendar::dayListLine(date, calendar::storedText(row, QStringLiteral("ds_desc")));
    });
    return text;
}

}  // namespace orl::dates
