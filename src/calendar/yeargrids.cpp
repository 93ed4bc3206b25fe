/*
 * Keeps the month grids in one array where a month's number is its slot, and finds slots by name
 * through one table. A failed name lookup gives -1, which at() answers with an empty grid, so the
 * two can be chained without a check.
 */
#include "calendar/yeargrids.h"

#include <utility>

namespace orl::calendar {

namespace {

const std::pair<const char*, int> kGridNames[] = {
    {"lm", 0},    {"jan", 1},  {"feb", 2}, {"march", 3}, {"mar", 3}, {"april", 4},
    {"apr", 4},   {"may", 5},  {"june", 6}, {"jun", 6},  {"july", 7}, {"jul", 7},
    {"aug", 8},   {"sep", 9},  {"oct", 10}, {"nov", 11}, {"dec", 12}, {"nm", 13},
};

}  // namespace

void YearGrids::fill(int gridYear)
{
    // For 2007, slot 0 gets December 2006 and slot 13 January 2008.
    grids_[kPreviousDecember] = MonthGrid::of(gridYear - 1, 12);
    for (int month = 1; month <= 12; ++month)
        grids_[month] = MonthGrid::of(gridYear, month);
    grids_[kNextJanuary] = MonthGrid::of(gridYear + 1, 1);
}

const MonthGrid& YearGrids::at(int slot) const
{
    // Static because at() returns a reference, which must outlive the call.
    static const MonthGrid kEmpty;
    return slot >= 0 && slot < int(grids_.size()) ? grids_[slot] : kEmpty;
}

int YearGrids::slotOfName(const QString& name)
{
    for (const auto& [gridName, slot] : kGridNames) {
        if (name.compare(QLatin1String(gridName), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return -1;
}

QStringList YearGrids::names()
{
    QStringList all;
    for (const auto& entry : kGridNames)
        all << QString::fromLatin1(entry.first);
    return all;
}

}  // namespace orl::calendar
