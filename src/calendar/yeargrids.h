#pragma once
// The fourteen month grids of a grid year: the December before it, its
// twelve months and the January after it. Slot 0 is that December, 1 to 12
// the months of the year, 13 that January. The layouts reach them by name,
// March, April, June and July under a long and a short one.

#include "calendar/monthgrid.h"

#include <QString>
#include <QStringList>
#include <array>

namespace orl::calendar {

class YearGrids {
public:
    static constexpr int kPreviousDecember = 0;
    static constexpr int kNextJanuary = 13;

    // Replaces every cell of every grid.
    void fill(int gridYear);

    // Slot 0 to 13; any other slot is an empty grid.
    const MonthGrid& at(int slot) const;

    // The slot a grid name ("lm", "jan", "march", "mar", ... "nm") stands
    // for, letter case ignored; -1 for any other name.
    static int slotOfName(const QString& name);
    // Every grid name, aliases included.
    static QStringList names();

private:
    std::array<MonthGrid, 14> grids_{};
};

}  // namespace orl::calendar
