/*
 * Drives the date editor's page through MonthPageHost: two routines reset the cells, and paintcal
 * works out the month's layout, binds each day's cell to its field and runs the host's holiday
 * loader. The boxes bind to the current cdata row, so that table is made current first.
 */
#include "calendar/monthpage.h"

#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "platform/tables/session.h"

namespace orl::calendar {

namespace {

void selectDayTexts(MonthContext& ctx)
{
    if (!ctx.hasTables())
        return;
    hostTable(ctx.tables(), QStringLiteral("cdata"));
    ctx.tables().select(QStringLiteral("cdata"));
}

}  // namespace

void clearthecal(MonthPageHost& page)
{
    for (int cell = 1; cell <= kGridCells; ++cell) {
        page.showDayNumber(cell, blankText());
        page.bindDayText(cell, QString());
    }
}

void clearedits(MonthPageHost& page)
{
    for (int cell = 1; cell <= kGridCells; ++cell) {
        if (cell <= 7 || cell >= 31)
            page.setDayTextVisible(cell, false);
    }
}

void paintcal(MonthContext& ctx, MonthPageHost& page)
{
    const int month = ctx.pickedmonthnumber;
    if (!isCalendarMonth(month))
        return;
    selectDayTexts(ctx);
    ctx.smonth = QString::number(month);
    ctx.startday = weekdayOfFirst(ctx.startyear, month);
    const int length = daysInMonth(ctx.startyear, month);
    ctx.endday = length - 1;
    for (int day = 1; day <= length; ++day) {
        // With startday 3, day 1 goes to cell 3 and day 31 to cell 33.
        const int cell = ctx.startday + day - 1;
        page.showDayNumber(cell, day);
        page.bindDayText(cell, dayField(day));
        page.setDayTextVisible(cell, true);
    }
    page.loadholidays();
    // The page's own loader may have made another table current, so cdata is selected again before
    // the refresh.
    selectDayTexts(ctx);
    page.refresh();
}

}  // namespace orl::calendar
