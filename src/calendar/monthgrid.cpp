/*
 * Builds a month's grid from its first weekday and its length; a month outside 1 to 12 has length
 * 0, so its grid stays empty.
 */
#include "calendar/monthgrid.h"

#include "calendar/gregorian.h"

namespace orl::calendar {

MonthGrid MonthGrid::of(int year, int month)
{
    MonthGrid grid;
    const int first = weekdayOfFirst(year, month);
    const int length = daysInMonth(year, month);
    // A 30-day month starting on Friday (6) fills cells 6 to 35.
    for (int d = 1; d <= length; ++d)
        grid.days_.set(first + d - 1, d);
    return grid;
}

QVariant MonthGrid::cell(int cell) const
{
    const int day = dayAt(cell);
    return day > 0 ? QVariant(day) : QVariant(blankText());
}

}  // namespace orl::calendar
