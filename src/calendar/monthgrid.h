#pragma once
// One month laid out in 38 cells, seven to a row, Sunday first: day d of a
// month whose 1st falls on weekday w stands in cell w + d - 1. Cell 38 is
// never filled (a 31-day month beginning on a Saturday ends in cell 37).

#include "calendar/onebased.h"

#include <QString>
#include <QVariant>

namespace orl::calendar {

constexpr int kGridCells = 38;

// The one-blank text of a cell, day cell or text value that holds nothing.
inline QString blankText() { return QStringLiteral(" "); }

class MonthGrid {
public:
    // Every cell empty.
    MonthGrid() = default;
    static MonthGrid of(int year, int month);

    // Day number in the cell, 0 when empty or outside 1 to 38.
    int dayAt(int cell) const { return days_.get(cell); }
    // As the layouts print it: the day as a number, or the one-blank text.
    QVariant cell(int cell) const;

    bool operator==(const MonthGrid&) const = default;

private:
    OneBased<int, kGridCells> days_;
};

}  // namespace orl::calendar
