// Month grids against an independent calendar: Python's calendar module,
// which lays months out Monday first, so the cell is shifted to Sunday first.

#include "calendar/monthgrid.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <iomanip>

namespace {

// Day numbers of cells 1..38 for (year, month), as Python's calendar gives them.
std::vector<int> pythonGrid(int year, int month)
{
    const QString script = QStringLiteral(
        "import calendar, sys\n"
        "y, m = int(sys.argv[1]), int(sys.argv[2])\n"
        "first, length = calendar.monthrange(y, m)\n"
        "offset = (first + 1) % 7\n"  // Monday=0 -> Sunday-first column
        "cells = [0] * 38\n"
        "for d in range(1, length + 1):\n"
        "    cells[offset + d - 1] = d\n"
        "print(' '.join(map(str, cells)))\n");
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, QString::number(year), QString::number(month)});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return {};
    std::vector<int> cells;
    for (const QString& token : QString::fromUtf8(python.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts))
        cells.push_back(token.toInt());
    return cells;
}

struct Month {
    int year;
    int month;
};

void PrintTo(const Month& m, std::ostream* os)
{
    *os << m.year << '-' << std::setw(2) << std::setfill('0') << m.month;
}

class GridAgainstPython : public ::testing::TestWithParam<Month> {};

TEST_P(GridAgainstPython, EveryCellMatches)
{
    const auto [year, month] = GetParam();
    const std::vector<int> expected = pythonGrid(year, month);
    ASSERT_EQ(expected.size(), 38u) << "python3 calendar did not answer";
    const auto grid = orl::calendar::MonthGrid::of(year, month);
    for (int cell = 1; cell <= 38; ++cell)
        EXPECT_EQ(grid.dayAt(cell), expected[cell - 1]) << year << "-" << month << " cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(Months, GridAgainstPython,
                         ::testing::Values(Month{2027, 2},    // begins on a Monday
                                           Month{2028, 2},    // leap February
                                           Month{2026, 8},    // 31 days from a Saturday: cell 37
                                           Month{2025, 11},   // 30 days from a Saturday
                                           Month{2026, 2},    // four-row February from a Sunday
                                           Month{2000, 2},    // century leap year
                                           Month{2100, 2}));  // century non-leap year

}  // namespace
