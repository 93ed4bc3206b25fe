/*
 * Marks the grid cells whose day has an event, and picks a layout field's pen colour from those
 * marks. highlighteventdates collects marks from the project's day texts and the ticked date sets
 * into ctx.aHighLightit, where checkhighlightarray looks up the cell being drawn. Marks are only
 * added here, so those from an earlier run stay unless the array is cleared elsewhere.
 */
#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/layoutcolumns.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::calendar {

namespace {

void markDay(MonthContext& ctx, int month, int day)
{
    // Stored by grid cell, not by day: the 10th of a month starting on Wednesday (4) goes to cell
    // 4 + 10 - 1 = 13.
    ctx.aHighLightit.set(weekdayOfFirst(ctx.startyear, month) + day - 1, month, true);
}

void setPen(tables::Table& layout, int red, int green, int blue)
{
    layout.replace(report::col::penred, red);
    layout.replace(report::col::pengreen, green);
    layout.replace(report::col::penblue, blue);
}

}  // namespace

void highlighteventdates(MonthContext& ctx)
{
    tables::Session& session = ctx.tables();
    tables::Table& days = hostTable(session, QStringLiteral("cdata"));
    restrictToProject(days, QStringLiteral("calname"), ctx.calname);
    for (; !days.eof(); days.next()) {
        const int month = days.integer(QStringLiteral("mo"));
        if (!isCalendarMonth(month))
            continue;  // the cover rows
        for (int day = 1; day <= 31; ++day) {
            if (dayTextPresent(storedText(days, dayField(day))))
                markDay(ctx, month, day);
        }
    }
    // The loop ran past the last row; this puts the host's table back on the project's first row,
    // with the filter still set.
    days.first();

    // Straight from the date-set table: no result table is left behind
    // under the designers' tick-list name.
    forEachStoredRow(session, QStringLiteral("dateset"), [&](const tables::Table& row) {
        const QDate date = row.date(QStringLiteral("ds_date"));
        // A mark carries no year, so dates of other years have to be dropped here.
        if (row.logical(QStringLiteral("ds_checked")) && date.isValid() && date.year() == ctx.startyear)
            markDay(ctx, date.month(), date.day());
    });
    session.select(QStringLiteral("cdata"));
}

void checkhighlightarray(MonthContext& ctx, tables::Table& layout)
{
    bool isNumber = false;
    const int cell = ctx.thisday.trimmed().toInt(&isNumber);
    // The marks are stored by cell number too, so no weekday sum is needed; text that is no number
    // falls through to the theme colour.
    if (isNumber && ctx.aHighLightit.get(cell, ctx.thismonth)) {
        setPen(layout, ctx.eventred, ctx.eventgreen, ctx.eventblue);
        return;
    }
    // Without a theme row the field keeps its colour rather than turn black.
    const tables::Table* theme = ctx.hasTables() ? ctx.tables().find(QStringLiteral("csettings")) : nullptr;
    if (!theme || theme->eof() || theme->bof())
        return;
    setPen(layout, theme->integer(QStringLiteral("adatpenr")), theme->integer(QStringLiteral("adatpeng")),
           theme->integer(QStringLiteral("adatpenb")));
}

}  // namespace orl::calendar
