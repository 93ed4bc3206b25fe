#include "calendar/sidelist.h"

#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "platform/tables/table.h"

#include <QDate>

namespace orl::calendar {

namespace {

QString sideLine(const QDate& date, const QString& description)
{
    return QStringLiteral("%1/%2 ")
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
           + trimBlanks(description) + QChar(13);
}

}  // namespace

QString monthSideList(tables::Session& tables, int year, int month)
{
    QString list;
    if (!isCalendarMonth(month))
        return list;
    const auto inShownMonth = [&](const QDate& date) {
        return date.isValid() && date.year() == year && date.month() == month;
    };
    forEachStoredRow(tables, QStringLiteral("holidays"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("hdate"));
        if (inShownMonth(date))
            list += sideLine(date, storedText(row, QStringLiteral("hdesc")));
    });
    forEachStoredRow(tables, QStringLiteral("dateset"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("ds_date"));
        if (row.logical(QStringLiteral("ds_checked")) && inShownMonth(date))
            list += sideLine(date, storedText(row, QStringLiteral("ds_desc")));
    });
    return list;
}

}  // namespace orl::calendar
