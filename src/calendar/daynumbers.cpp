#include "calendar/gregorian.h"
#include "calendar/routines.h"

namespace orl::calendar {

namespace {

// The month number `smonth` holds, or 0 when it is not a whole number 1 to 12.
int shownMonth(const QString& smonth)
{
    bool ok = false;
    const int month = smonth.trimmed().toInt(&ok);
    return ok && month >= 1 && month <= 12 ? month : 0;
}

void copyMiniCalendar(const MonthGrid& grid, MiniCalendar& mini)
{
    for (int cell = 1; cell <= kGridCells; ++cell)
        mini.set((cell - 1) / 7 + 1, (cell - 1) % 7 + 1, grid.cell(cell));
}

}  // namespace

void loaddays(MonthContext& ctx)
{
    ctx.grids.fill(ctx.startyear);
    ctx.redraw();
}

void loaddaysannual(MonthContext& ctx) { loaddays(ctx); }

void loadcommondays(MonthContext& ctx)
{
    const int month = shownMonth(ctx.smonth);
    if (month == 0)
        return;
    const MonthGrid& shown = ctx.grids.at(month);
    for (int cell = 1; cell <= kGridCells; ++cell)
        ctx.sday.set(cell, shown.cell(cell));

    // Grid slots 0 and 13 are the December before and the January after.
    ctx.snextmonth = englishMonthName(month % 12 + 1);
    copyMiniCalendar(ctx.grids.at(month + 1), ctx.nextMonthDays);
    ctx.sprevmonth = englishMonthName((month + 10) % 12 + 1);
    copyMiniCalendar(ctx.grids.at(month - 1), ctx.prevMonthDays);
}

}  // namespace orl::calendar
