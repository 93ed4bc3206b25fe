// Month grids and calendar arithmetic, checked against QDate.
#include "calendar/gregorian.h"
#include "calendar/monthgrid.h"

#include <QDate>
#include "qtprint.h"

#include <gtest/gtest.h>
#include <iomanip>

namespace orl::calendar {
namespace {

// The cells as QDate lays the month out: day d in cell (weekday of the
// 1st, Sunday = 1) + d - 1; 0 for an empty cell.
std::array<int, kGridCells> qdateCells(int year, int month)
{
    const QDate first(year, month, 1);
    const int w = first.dayOfWeek() % 7 + 1;
    std::array<int, kGridCells> days{};
    for (int d = 1; d <= first.daysInMonth(); ++d)
        days[w + d - 2] = d;
    return days;
}

TEST(MonthGrid, MatchesQDateForEveryMonthOfFourCenturies)
{
    // 1583 to 2400 covers the century rules (1700, 1800, 1900 and 2100 are
    // not leap years, 1600, 2000 and 2400 are) and every weekday of the 1st.
    for (int year = 1583; year <= 2400; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthGrid grid = MonthGrid::of(year, month);
            const auto expected = qdateCells(year, month);
            for (int cell = 1; cell <= kGridCells; ++cell)
                ASSERT_EQ(grid.dayAt(cell), expected[cell - 1])
                    << year << "-" << month << " cell " << cell;
            ASSERT_EQ(grid.dayAt(38), 0) << year << "-" << month;
        }
    }
}

struct GridCase {
    int year;
    int month;
    int firstCell;  // cell of day 1
    int lastCell;   // cell of the last day
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.year << '-' << std::setw(2) << std::setfill('0') << c.month;
}

class KnownMonths : public ::testing::TestWithParam<GridCase> {};

TEST_P(KnownMonths, DaysRunFromFirstToLastCellAndTheRestIsBlank)
{
    const GridCase c = GetParam();
    const MonthGrid grid = MonthGrid::of(c.year, c.month);
    for (int cell = 1; cell <= kGridCells; ++cell) {
        const QVariant value = grid.cell(cell);
        if (cell >= c.firstCell && cell <= c.lastCell) {
            EXPECT_EQ(value.typeId(), QMetaType::Int) << "cell " << cell;
            EXPECT_EQ(value.toInt(), cell - c.firstCell + 1) << "cell " << cell;
        } else {
            EXPECT_EQ(value, QVariant(QStringLiteral(" "))) << "cell " << cell;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownMonths,
                         ::testing::Values(GridCase{2024, 2, 5, 33},    // leap February, Thursday
                                           GridCase{2023, 2, 4, 31},    // 28 days
                                           GridCase{2100, 2, 2, 29},    // century, not leap
                                           GridCase{2000, 2, 3, 31},    // 400-year rule, leap
                                           GridCase{2025, 3, 7, 37},    // Saturday, six rows
                                           GridCase{2026, 8, 7, 37},    // Saturday, six rows
                                           GridCase{2025, 11, 7, 36},   // Saturday, 30 days
                                           GridCase{2025, 6, 1, 30},    // Sunday
                                           GridCase{2026, 2, 1, 28},    // Sunday, four rows
                                           GridCase{2024, 12, 1, 31},
                                           GridCase{2026, 1, 5, 35}));

TEST(MonthGrid, AnyYearGivesAWholeMonthInsideTheGrid)
{
    for (int year : {0, -1, -400, 1, 99, 10000, 99999, 2147483}) {
        for (int month = 1; month <= 12; ++month) {
            const MonthGrid grid = MonthGrid::of(year, month);
            const int w = weekdayOfFirst(year, month);
            ASSERT_GE(w, 1);
            ASSERT_LE(w, 7);
            EXPECT_EQ(grid.dayAt(w), 1) << year << "-" << month;
            EXPECT_EQ(grid.dayAt(w + daysInMonth(year, month) - 1), daysInMonth(year, month));
            EXPECT_EQ(grid.dayAt(38), 0);
        }
    }
    EXPECT_EQ(daysInMonth(0, 2), 29);  // year 0 is a leap year of the proleptic calendar
    EXPECT_EQ(daysInMonth(-100, 2), 28);
}

TEST(MonthGrid, MonthsOutsideTheYearGiveEmptyGridsAndCellsOutsideReadEmpty)
{
    for (int month : {0, 13, -1, 100}) {
        EXPECT_EQ(MonthGrid::of(2024, month), MonthGrid()) << month;
        EXPECT_EQ(weekdayOfFirst(2024, month), 0);
        EXPECT_EQ(daysInMonth(2024, month), 0);
    }
    const MonthGrid june = MonthGrid::of(2025, 6);
    for (int cell : {0, 39, -5, 1000}) {
        EXPECT_EQ(june.dayAt(cell), 0);
        EXPECT_EQ(june.cell(cell), QVariant(QStringLiteral(" ")));
    }
}

TEST(CalendarYear, MonthsBeforeTheStartMonthLieInTheNextYear)
{
    struct Case {
        int month, startMonth, startYear, year;
    };
    for (const Case c : {Case{5, 6, 2024, 2025}, Case{6, 6, 2024, 2024}, Case{12, 6, 2024, 2024},
                         Case{1, 6, 2024, 2025}, Case{1, 1, 2024, 2024}, Case{12, 1, 2024, 2024},
                         Case{11, 12, 2030, 2031}})
        EXPECT_EQ(yearOfCalendarMonth(c.month, c.startMonth, c.startYear), c.year)
            << c.month << " of a calendar starting " << c.startMonth << "/" << c.startYear;
}

}  // namespace
}  // namespace orl::calendar
