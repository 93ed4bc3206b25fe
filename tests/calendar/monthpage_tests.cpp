// The date editor's month page routines, on a recorded page.
#include "calendar/monthpage.h"
#include "calendar/routines.h"

#include "qtprint.h"

#include <gtest/gtest.h>

#include <array>
#include <iomanip>

namespace orl::calendar {
namespace {

// Stands in for the editor's page and keeps the last value given to each cell. Cells count from 1
// and the arrays from 0. Access goes through at(), so a cell outside 1 to 38 throws instead of
// writing to other memory.
class RecordedPage : public MonthPageHost {
public:
    RecordedPage()
    {
        // The "?" marks and the visible flags differ from what clearing leaves, so a cell that was
        // never touched can be told from a cleared one.
        numbers.fill(QVariant(QStringLiteral("?")));
        fields.fill(QStringLiteral("?"));
        visible.fill(true);
    }
    void showDayNumber(int cell, const QVariant& number) override { numbers.at(cell - 1) = number; }
    void bindDayText(int cell, const QString& field) override { fields.at(cell - 1) = field; }
    void setDayTextVisible(int cell, bool shown) override { visible.at(cell - 1) = shown; }
    // Records how many day fields are bound at the moment of the call, which makes the order of
    // binding and loading checkable afterwards.
    void loadholidays() override { events << "loadholidays " + boundCount(); }
    void refresh() override { events << "refresh"; }

    QString boundCount() const
    {
        // Counts fields named da1 to da31. Neither "?" nor the empty text of an unbound cell
        // matches.
        return QString::number(std::count_if(fields.begin(), fields.end(),
                                             [](const QString& f) { return f.startsWith("da"); }));
    }
    QVariant number(int cell) const { return numbers.at(cell - 1); }
    QString field(int cell) const { return fields.at(cell - 1); }
    bool shown(int cell) const { return visible.at(cell - 1); }

    std::array<QVariant, 38> numbers;
    std::array<QString, 38> fields;
    std::array<bool, 38> visible;
    QStringList events;
};

// What the date editor does when the user picks a month.
void pickMonth(MonthContext& ctx, RecordedPage& page, int year, int month)
{
    // Clearing must come before paintcal, since clearing afterwards would wipe the new bindings.
    // The year and month must be set before loaddays and paintcal read them.
    clearthecal(page);
    clearedits(page);
    ctx.startyear = year;
    ctx.pickedmonthnumber = month;
    loaddays(ctx);
    paintcal(ctx, page);
}

TEST(MonthPage, ClearingBlanksEveryCellAndHidesTheCellsAMonthCanMiss)
{
    RecordedPage page;
    clearthecal(page);
    clearedits(page);
    for (int cell = 1; cell <= 38; ++cell) {
        EXPECT_EQ(page.number(cell), QVariant(QStringLiteral(" "))) << cell;
        EXPECT_EQ(page.field(cell), QString()) << cell;
        // Day 1 falls in cells 1 to 7, so cells 8 to 28 are filled in every month. Cells 29 and 30
        // stay shown as well, although a 28-day February from a Sunday leaves them without a day.
        EXPECT_EQ(page.shown(cell), cell >= 8 && cell <= 30) << cell;
    }
}

// firstCell is the weekday of day 1 with Sunday as 1, and lastDay is the length of the month.
struct PageCase {
    int year, month;
    int firstCell, lastDay;
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.year << '-' << std::setw(2) << std::setfill('0') << c.month;
}

class PaintedMonths : public ::testing::TestWithParam<PageCase> {};

TEST_P(PaintedMonths, BindsEachDayOfTheMonthInItsCell)
{
    const PageCase c = GetParam();
    MonthContext ctx;
    RecordedPage page;
    pickMonth(ctx, page, c.year, c.month);

    // February 2024 starts in cell 5 and has 29 days, so its last cell is 5 + 29 - 1 = 33.
    const int lastCell = c.firstCell + c.lastDay - 1;
    for (int cell = 1; cell <= 38; ++cell) {
        if (cell >= c.firstCell && cell <= lastCell) {
            const int day = cell - c.firstCell + 1;
            EXPECT_EQ(page.number(cell), QVariant(day)) << cell;
            EXPECT_EQ(page.field(cell), QStringLiteral("da%1").arg(day)) << cell;
            EXPECT_TRUE(page.shown(cell)) << cell;
        } else {
            EXPECT_EQ(page.number(cell), QVariant(QStringLiteral(" "))) << cell;
            EXPECT_EQ(page.field(cell), QString()) << cell;
            EXPECT_EQ(page.shown(cell), cell >= 8 && cell <= 30) << cell;
        }
    }
    EXPECT_EQ(ctx.startday, c.firstCell);
    // endday is the month's length less one, so startday + endday gives the last cell: 5 + 28 = 33
    // for February 2024.
    EXPECT_EQ(ctx.endday, c.lastDay - 1);
    EXPECT_EQ(ctx.smonth, QString::number(c.month));
    // The holiday loader runs once the month is bound, then the page redraws.
    EXPECT_EQ(page.events, (QStringList{"loadholidays " + QString::number(c.lastDay), "refresh"}));
}

INSTANTIATE_TEST_SUITE_P(Months, PaintedMonths,
                         ::testing::Values(PageCase{2026, 2, 1, 28},   // Sunday: cells 29, 30 unbound but shown
                                           PageCase{2026, 8, 7, 31},   // Saturday: six rows
                                           PageCase{2024, 2, 5, 29},   // leap February binds da29
                                           PageCase{2025, 9, 2, 30},   // 30 days never bind da31
                                           PageCase{2025, 6, 1, 30}));

TEST(MonthPage, ChangingToAShorterMonthDropsTheOldBindings)
{
    MonthContext ctx;
    RecordedPage page;
    pickMonth(ctx, page, 2025, 5);  // May 2025: day 31 in cell 35
    // Makes sure May did bind cell 35, so that the empty field after June means it was dropped.
    ASSERT_EQ(page.field(35), "da31");
    pickMonth(ctx, page, 2025, 6);  // June 2025: day 30 in cell 30
    EXPECT_EQ(page.field(35), QString());
    EXPECT_FALSE(page.shown(35));
    EXPECT_EQ(page.field(30), "da30");
    EXPECT_EQ(page.number(35), QVariant(QStringLiteral(" ")));
}

TEST(MonthPage, AMonthOutsideTheYearPaintsNothing)
{
    for (int month : {0, 13}) {
        MonthContext ctx;
        RecordedPage page;
        ctx.startyear = 2025;
        ctx.pickedmonthnumber = month;
        // Painted without clearing first, so the "?" left in cell 1 proves that paintcal returned
        // before touching the page.
        paintcal(ctx, page);
        EXPECT_TRUE(page.events.isEmpty());
        EXPECT_EQ(page.field(1), "?");
    }
}

}  // namespace
}  // namespace orl::calendar
