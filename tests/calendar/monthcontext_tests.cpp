// The named values of a month context, as a layout reads them.
#include "calendar/monthcontext.h"
#include "calendar/routines.h"

#include "qtprint.h"

#include <gtest/gtest.h>

namespace orl::calendar {
namespace {

// Index -1 reads a plain value, as with STARTYEAR here. A positive index picks a cell of a month
// grid, so "JAN" with 2 is the second cell of January.
TEST(MonthContextValues, NamesIgnoreLetterCaseAndLongAndShortGridNamesAgree)
{
    MonthContext ctx;
    ctx.startyear = 2024;
    ctx.calname = QStringLiteral("Ann");
    ctx.pickedmonth = QStringLiteral("Juli");
    loaddays(ctx);

    const report::ScreenValues& screen = ctx;  // as the report engine sees it
    EXPECT_EQ(screen.screenValue("STARTYEAR", -1), QVariant(2024));
    EXPECT_EQ(screen.screenValue("CalName", -1), QVariant(QStringLiteral("Ann")));
    EXPECT_EQ(screen.screenValue("pickedMonth", -1), QVariant(QStringLiteral("Juli")));
    // Weeks start on Sunday, so a month that begins on a Monday leaves cell 1 empty and puts day 1
    // in cell 2.
    EXPECT_EQ(screen.screenValue("JAN", 2), QVariant(1));  // January 2024 begins on a Monday
    for (const auto& [longName, shortName] : {std::pair{"march", "MAR"}, std::pair{"April", "apr"},
                                              std::pair{"JUNE", "jun"}, std::pair{"july", "Jul"}}) {
        // Compares empty cells as well as filled ones, so the long and short names must agree over
        // the whole grid.
        for (int cell = 1; cell <= kGridCells; ++cell)
            ASSERT_EQ(ctx.value(longName, cell), ctx.value(shortName, cell)) << longName << cell;
    }
}

TEST(MonthContextValues, UnknownNamesAndIndexesOutsideAnArrayAreInvalid)
{
    MonthContext ctx;
    ctx.startyear = 2024;
    loaddays(ctx);
    // Each pair lies just outside a limit or names nothing. Grids end at cell 38, amonth at 12,
    // and the mini calendars at week 6 and day 7. A plain value such as startyear turns invalid as
    // soon as it gets an index. Numbers inside a name, as in sday39, are held to the same limits
    // as a separate index.
    for (const auto& [name, index] : {std::pair{"jan", 0}, std::pair{"jan", 39}, std::pair{"dec", -7},
                                      std::pair{"amonth", 13}, std::pair{"holidayarray", 38},
                                      std::pair{"ahighlightit", 0}, std::pair{"startyear", 1},
                                      std::pair{"sday0", -1}, std::pair{"sday39", -1},
                                      std::pair{"bigedit39", -1}, std::pair{"nmw7s1", -1},
                                      std::pair{"pmw1s8", -1}, std::pair{"pmw0s1", -1},
                                      std::pair{"nosuchvalue", -1}, std::pair{"", -1}})
        EXPECT_FALSE(ctx.value(name, index).isValid()) << name << "[" << index << "]";
}

TEST(MonthContextValues, ArraysGiveRowsAndWholeLists)
{
    MonthContext ctx;
    ctx.amonth.set(3, QStringLiteral("Maerz"));
    ctx.holidayarray.set(4, 1, QStringLiteral("07/04/2024"));
    ctx.holidayarray.set(4, 2, QStringLiteral("Independence Day"));
    ctx.aHighLightit.set(10, 2, true);
    ctx.bigedit.set(38, QStringLiteral("late"));

    EXPECT_EQ(ctx.value("amonth", 3), QVariant(QStringLiteral("Maerz")));
    EXPECT_EQ(ctx.value("amonth").toList().size(), 12);
    EXPECT_EQ(ctx.value("holidayarray", 4).toList(),
              (QVariantList{QStringLiteral("07/04/2024"), QStringLiteral("Independence Day")}));
    // A row nobody has set holds one blank in both columns, not empty texts.
    EXPECT_EQ(ctx.value("holidayarray", 5).toList(), (QVariantList{QStringLiteral(" "), QStringLiteral(" ")}));
    EXPECT_EQ(ctx.value("datesetarray").toList().size(), kDayRows);
    const QVariantList marks = ctx.value("aHighLightit", 10).toList();
    // Stops the test before marks[1] could read past a short list. The list counts from 0 while
    // set() counts from 1, so column 2 is marks[1].
    ASSERT_EQ(marks.size(), 12);
    EXPECT_TRUE(marks[1].toBool());
    EXPECT_FALSE(marks[0].toBool());
    EXPECT_EQ(ctx.value("BIGEDIT38"), QVariant(QStringLiteral("late")));
    EXPECT_EQ(ctx.value("bigedit1"), QVariant(QStringLiteral(" ")));
}

TEST(MonthContextValues, DayNumbersAndMiniCalendarsStartAsEmptyTexts)
{
    const MonthContext ctx;
    EXPECT_EQ(ctx.value("sday1"), QVariant(QString()));
    EXPECT_EQ(ctx.value("sday38"), QVariant(QString()));
    EXPECT_EQ(ctx.value("nmw6s7"), QVariant(QString()));
    EXPECT_EQ(ctx.value("pmw1s1"), QVariant(QString()));
    EXPECT_EQ(ctx.value("holidays"), QVariant(QStringLiteral(" ")));
    EXPECT_FALSE(ctx.hasTables());
    // A context without tables reports a missing set-up by throwing, so callers must ask
    // hasTables() first.
    EXPECT_THROW(ctx.tables(), std::logic_error);
}

TEST(MonthContextGuards, StrayNumbersNeverReachPastTheArrays)
{
    MonthContext ctx;
    // Rows and columns count from 1, so 0 is as far outside as 39 or 13.
    ctx.aHighLightit.set(39, 1, true);
    ctx.aHighLightit.set(1, 13, true);
    ctx.aHighLightit.set(0, 0, true);
    ctx.holidayarray.set(0, 1, QStringLiteral("x"));
    ctx.holidayarray.set(38, 2, QStringLiteral("x"));
    ctx.sday.set(39, QVariant(5));
    ctx.amonth.set(13, QStringLiteral("x"));
    // Comparing whole arrays also catches a write that lands in a neighbour. With rows of 12, an
    // unchecked row 1, column 13 would hit row 2, column 1.
    EXPECT_EQ(ctx.aHighLightit, EventMarks());
    EXPECT_FALSE(ctx.aHighLightit.get(39, 1));
    EXPECT_EQ(ctx.holidayarray, MonthContext().holidayarray);
    EXPECT_EQ(ctx.sday, MonthContext().sday);
    // Reading outside the array yields an empty text, not the blank that unset entries of other
    // arrays hold.
    EXPECT_EQ(ctx.amonth.get(13), QString());
}

}  // namespace
}  // namespace orl::calendar
