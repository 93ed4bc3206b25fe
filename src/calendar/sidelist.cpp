/*
 * Runs two passes over stored rows, holidays then ticked date-set entries, that share one date
 * test and append to one string, so the order of the passes is the order of the list.
 */
#include "calendar/sidelist.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/table.h"

#include <QDate>

namespace orl::calendar {

QString monthSideList(tables::Session& tables, int year, int month)
{
    QString list;
    if (!isCalendarMonth(month))
        return list;
    // An invalid date is dropped before its parts are compared. The year counts too: for 2007 and
    // month 12, 2007-12-31 is listed and 2008-12-31 is not.
    const auto inShownMonth = [&](const QDate& date) {
        return date.isValid() && date.year() == year && date.month() == month;
    };
    forEachStoredRow(tables, QStringLiteral("holidays"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("hdate"));
        if (inShownMonth(date))
            list += dayListLine(date, storedText(row, QStringLiteral("hdesc")));
    });
    // Every ticked entry takes part, whatever its set: the designers tick all
    // the rows of a set together.
    forEachStoredRow(tables, QStringLiteral("dateset"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("ds_date"));
        if (row.logical(QStringLiteral("ds_checked")) && inShownMonth(date))
            list += dayListLine(date, storedText(row, QStringLiteral("ds_desc")));
    });
    return list;
}

}  // namespace orl::calendar
