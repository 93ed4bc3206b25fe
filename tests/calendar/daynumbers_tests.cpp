// The grid fill of a host and the day numbers of the shown month.
#include "calendar/gregorian.h"
#include "calendar/routines.h"

#include "qtprint.h"

#include <gtest/gtest.h>

namespace orl::calendar {
namespace {

// What a grid cell outside its month holds. It is a string in a QVariant, while the day cells hold
// numbers.
const QVariant kBlank(QStringLiteral(" "));

// A host with the grids of `year` whose mini-calendars show `smonth`.
MonthContext showing(int year, const QString& smonth)
{
    // The order matters: loaddays fills the grids for startyear, and loadcommondays takes the
    // month to show from smonth, so both values are set before the routine that needs them.
    MonthContext ctx;
    ctx.startyear = year;
    loaddays(ctx);
    ctx.smonth = smonth;
    loadcommondays(ctx);
    return ctx;
}

TEST(Loaddays, FillsEveryGridNameWithItsMonthAndYear)
{
    MonthContext ctx;
    ctx.startyear = 2025;
    loaddays(ctx);

    struct Name {
        const char* name;
        int year, month;
    };
    // March, April, June and July each go by two names, and both must give the same grid. lm and
    // nm reach outside the year, to the December before it and the January after it.
    for (const Name n : {Name{"lm", 2024, 12}, Name{"jan", 2025, 1}, Name{"feb", 2025, 2},
                         Name{"march", 2025, 3}, Name{"mar", 2025, 3}, Name{"april", 2025, 4},
                         Name{"apr", 2025, 4}, Name{"may", 2025, 5}, Name{"june", 2025, 6},
                         Name{"jun", 2025, 6}, Name{"july", 2025, 7}, Name{"jul", 2025, 7},
                         Name{"aug", 2025, 8}, Name{"sep", 2025, 9}, Name{"oct", 2025, 10},
                         Name{"nov", 2025, 11}, Name{"dec", 2025, 12}, Name{"nm", 2026, 1}}) {
        // The expected grid comes from the calendar code as well, so the literal day numbers below
        // the loop check the layout on their own.
        const MonthGrid expected = MonthGrid::of(n.year, n.month);
        for (int cell = 1; cell <= kGridCells; ++cell)
            ASSERT_EQ(ctx.value(QString::fromLatin1(n.name), cell), expected.cell(cell)) << n.name << cell;
    }
    // December 2024 in cells 1 to 31, January 2026 in cells 5 to 35.
    EXPECT_EQ(ctx.value("lm", 1), QVariant(1));
    EXPECT_EQ(ctx.value("lm", 31), QVariant(31));
    EXPECT_EQ(ctx.value("nm", 5), QVariant(1));
    EXPECT_EQ(ctx.value("nm", 35), QVariant(31));
    EXPECT_EQ(ctx.value("nm", 36), kBlank);
}

TEST(Loaddays, ReplacesAnEarlierFillAndLeavesOtherValuesAlone)
{
    MonthContext ctx;
    int redraws = 0;
    // Counts redraws: each loaddays is expected to call refresh once, whatever the number of grids
    // it fills.
    ctx.refresh = [&] { ++redraws; };
    ctx.startyear = 2024;
    loaddays(ctx);
    ctx.startmonth = 3;
    ctx.smonth = QStringLiteral("7");
    ctx.startyear = 2025;  // a calendar from June 2024 printing May
    loaddays(ctx);

    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(ctx.startmonth, 3);
    EXPECT_EQ(ctx.smonth, QStringLiteral("7"));
    EXPECT_EQ(ctx.value("may", 5), QVariant(1));  // May 2025 in cells 5 to 35
    EXPECT_EQ(ctx.value("may", 35), QVariant(31));
    // February 2024 begins on a Thursday, so cell 5 held its day 1 after the first fill. February
    // 2025 begins on a Saturday, in cell 7, which leaves cell 5 blank.
    EXPECT_EQ(ctx.value("feb", 5), kBlank);       // nothing of February 2024 survives
    EXPECT_EQ(ctx.value("feb", 7), QVariant(1));

    // June 2025 begins on a Sunday, so cell 7 held day 7 until the annual fill put June 2024 in
    // its place.
    ctx.startyear = 2024;
    loaddaysannual(ctx);
    EXPECT_EQ(ctx.value("june", 7), QVariant(1));  // June 2024 in cells 7 to 36
    EXPECT_EQ(ctx.value("june", 36), QVariant(30));
}

// sday<c> for the shown month, and the two mini-calendars.
struct ShownMonthCase {
    // The year whose grids are loaded. The neighbours carry years of their own, since December's
    // next month and January's previous one lie outside it.
    int year;
    const char* smonth;
    int shownMonth, shownYear;
    const char* next;
    int nextMonth, nextYear;
    const char* prev;
    int prevMonth, prevYear;
};

// The quotes make the blanks in values such as " 7" visible in a failure message.
void PrintTo(const ShownMonthCase& c, std::ostream* os)
{
    *os << "smonth \"" << c.smonth << "\" of " << c.year;
}

class Loadcommondays : public ::testing::TestWithParam<ShownMonthCase> {};

TEST_P(Loadcommondays, CopiesTheShownMonthAndItsNeighbours)
{
    const ShownMonthCase c = GetParam();
    MonthContext ctx = showing(c.year, QString::fromLatin1(c.smonth));

    const MonthGrid shown = MonthGrid::of(c.shownYear, c.shownMonth);
    const MonthGrid next = MonthGrid::of(c.nextYear, c.nextMonth);
    const MonthGrid prev = MonthGrid::of(c.prevYear, c.prevMonth);
    for (int cell = 1; cell <= kGridCells; ++cell) {
        EXPECT_EQ(ctx.value(QStringLiteral("sday%1").arg(cell)), shown.cell(cell)) << cell;
        // Turns a cell number into week and weekday, both from 1: cell 10 gives 9 / 7 + 1 = 2 and
        // 9 % 7 + 1 = 3, so w2s3. Cell 38 gives w6s3.
        const QString slot = QStringLiteral("w%1s%2").arg((cell - 1) / 7 + 1).arg((cell - 1) % 7 + 1);
        EXPECT_EQ(ctx.value("nm" + slot), next.cell(cell)) << "nm" << slot.toStdString();
        EXPECT_EQ(ctx.value("pm" + slot), prev.cell(cell)) << "pm" << slot.toStdString();
    }
    EXPECT_EQ(ctx.value("snextmonth"), QVariant(QString::fromLatin1(c.next)));
    EXPECT_EQ(ctx.value("sprevmonth"), QVariant(QString::fromLatin1(c.prev)));
    // Cell 38 is blank in any month: even 31 days that begin on a Saturday, in cell 7, end in cell
    // 37.
    EXPECT_EQ(ctx.value("nmw6s3"), kBlank);
    EXPECT_EQ(ctx.value("pmw6s3"), kBlank);
    for (int slot = 4; slot <= 7; ++slot) {  // never written
        // An unwritten slot reads as an empty string, unlike the single blank written to w6s3.
        EXPECT_EQ(ctx.value(QStringLiteral("nmw6s%1").arg(slot)), QVariant(QString()));
        EXPECT_EQ(ctx.value(QStringLiteral("pmw6s%1").arg(slot)), QVariant(QString()));
    }
}

// Covers a leap February, both ends of the year, where a neighbour comes from another year, and
// month texts with a blank before or after the number.
INSTANTIATE_TEST_SUITE_P(
    Months, Loadcommondays,
    ::testing::Values(ShownMonthCase{2024, "2", 2, 2024, "March", 3, 2024, "January", 1, 2024},
                      ShownMonthCase{2024, "12", 12, 2024, "January", 1, 2025, "November", 11, 2024},
                      ShownMonthCase{2025, "1", 1, 2025, "February", 2, 2025, "December", 12, 2024},
                      ShownMonthCase{2025, " 7", 7, 2025, "August", 8, 2025, "June", 6, 2025},
                      ShownMonthCase{2025, "3 ", 3, 2025, "April", 4, 2025, "February", 2, 2025}));

TEST(Loadcommondays, SpotChecksOfTheMiniCalendars)
{
    MonthContext ctx = showing(2024, QStringLiteral("2"));
    // February 2024 begins on a Thursday, so its 29 days take cells 5 to 33 and cell 34 is the
    // first blank after them.
    EXPECT_EQ(ctx.value("sday5"), QVariant(1));
    EXPECT_EQ(ctx.value("sday33"), QVariant(29));
    EXPECT_EQ(ctx.value("sday34"), kBlank);
    EXPECT_EQ(ctx.value("nmw1s6"), QVariant(1));  // March 2024 begins on a Friday
    // March 2024 starts in cell 6, so day 31 is in cell 36, the first slot of week 6.
    EXPECT_EQ(ctx.value("nmw6s1"), QVariant(31));
    EXPECT_EQ(ctx.value("pmw1s2"), QVariant(1));  // January 2024 begins on a Monday

    // Only smonth changes here; the grids loaded for 2024 already include the January after it, so
    // loaddays is not run again.
    ctx.smonth = QStringLiteral("12");
    loadcommondays(ctx);
    EXPECT_EQ(ctx.value("nmw1s4"), QVariant(1));  // January 2025
    EXPECT_EQ(ctx.value("nmw5s6"), QVariant(31));
}

TEST(Loadcommondays, AMonthValueThatIsNoMonthChangesNothing)
{
    MonthContext ctx = showing(2025, QStringLiteral("5"));
    // A valid month is loaded first so that there is something to lose. ctx is not reset between
    // the values, so a change made by one of them would still show at the next.
    const MonthContext before = ctx;

    // Blanks around a number are accepted elsewhere, but "7x" and "5.5" show that the rest of the
    // text must be a whole number, and "0" and "13" that it must lie in 1 to 12.
    for (const char* smonth : {"0", "13", "", " ", "x", "7x", "-1", "5.5"}) {
        ctx.smonth = QString::fromLatin1(smonth);
        loadcommondays(ctx);
        EXPECT_EQ(ctx.sday, before.sday) << '"' << smonth << '"';
        EXPECT_EQ(ctx.nextMonthDays, before.nextMonthDays) << smonth;
        EXPECT_EQ(ctx.prevMonthDays, before.prevMonthDays) << smonth;
        EXPECT_EQ(ctx.snextmonth, QStringLiteral("June"));
        EXPECT_EQ(ctx.sprevmonth, QStringLiteral("April"));
    }
}

TEST(Loadcommondays, NeighbourNamesStayEnglishWhateverTheUserCallsTheMonths)
{
    MonthContext ctx;
    // amonth holds the user's own month names; they are set before the loads so that the routines
    // could pick them up if they used them.
    for (int m = 1; m <= 12; ++m)
        ctx.amonth.set(m, QStringLiteral("Monat %1").arg(m));
    ctx.startyear = 2025;
    loaddays(ctx);
    ctx.smonth = QStringLiteral("6");
    loadcommondays(ctx);
    EXPECT_EQ(ctx.snextmonth, QStringLiteral("July"));
    EXPECT_EQ(ctx.sprevmonth, QStringLiteral("May"));
}

}  // namespace
}  // namespace orl::calendar
