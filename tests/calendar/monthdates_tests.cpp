// Month names, and the holidays and ticked date-set entries of a month.
#include "calendarfixture.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/table.h"

namespace orl::calendar::test {
namespace {

// Runs the loader on one context that lives for the whole test, so a second load() in the same
// test shows whether values of the first month survive.
class Loadholidays : public CalendarTables {
protected:
    void load(int year, int month)
    {
        ctx.startyear = year;
        ctx.pickedmonthnumber = month;
        loadholidays(ctx);
    }
    // Column 1 holds the date as MM/dd/yyyy and column 2 the trimmed text. The row is the day of
    // the month, not the grid cell.
    QString holiday(int day, int column) const { return ctx.holidayarray.get(day, column); }
    QString dateSet(int day, int column) const { return ctx.datesetarray.get(day, column); }
};

TEST_F(Loadholidays, FillsTheDaysOfThePickedMonthOfThePickedYear)
{
    addHoliday(QDate(2025, 7, 4), "  Independence Day  ");
    // Same month in another year, on a day of its own, so a loader that ignored the year would
    // fill row 5.
    addHoliday(QDate(2024, 7, 5), "last year");
    addHoliday(QDate(2025, 8, 1), "next month");
    addDateSetEntry("Family", QDate(2025, 7, 12), " Reunion ", true);
    addDateSetEntry("Family", QDate(2026, 7, 13), "next year", true);

    load(2025, 7);

    EXPECT_EQ(holiday(4, 1), "07/04/2025");
    EXPECT_EQ(holiday(4, 2), "Independence Day");
    EXPECT_EQ(dateSet(12, 1), "07/12/2025");
    EXPECT_EQ(dateSet(12, 2), "Reunion");
    // The list starts with the blank it is reset to, then takes one "MM/dd text" line with a CR
    // for each holiday. The date-set entry of the 12th does not appear in it.
    EXPECT_EQ(ctx.holidays, " 07/04 Independence Day" + CR);
    // Days 1, 5 and 13 would be filled if the month or year were ignored. Rows 32 and 37 lie past
    // any month's end and must stay blank too.
    for (int day : {1, 5, 13, 31, 32, 37}) {
        EXPECT_EQ(holiday(day, 1), kBlank) << day;
        EXPECT_EQ(dateSet(day, 2), kBlank) << day;
    }
    EXPECT_EQ(ctx.smonth, "7");
}

TEST_F(Loadholidays, FebruaryEndsOnTheTwentyNinthOnlyInLeapYears)
{
    addHoliday(QDate(2024, 2, 29), "Leap day");
    addHoliday(QDate(2023, 2, 28), "Last of February");
    addDateSetEntry("Set", QDate(2024, 2, 29), "Leap entry", true);

    load(2024, 2);
    EXPECT_EQ(holiday(29, 2), "Leap day");
    EXPECT_EQ(dateSet(29, 2), "Leap entry");
    EXPECT_EQ(holiday(28, 2), kBlank);

    // The second load reuses the context, so row 29 must lose the leap day's texts that the first
    // load put there.
    load(2023, 2);
    EXPECT_EQ(holiday(28, 2), "Last of February");
    EXPECT_EQ(holiday(29, 2), kBlank);
    EXPECT_EQ(dateSet(29, 2), kBlank);
}

TEST_F(Loadholidays, OnlyTickedSetsCountAndTheLaterEntryOfADayStays)
{
    addDateSetEntry("Sports", QDate(2025, 3, 9), "Final", false);
    addDateSetEntry("Family", QDate(2025, 3, 10), "Birthday", true);
    // Stored after the ticked entry of the same day. If ticks were checked too late, it would
    // replace "Birthday".
    addDateSetEntry("Sports", QDate(2025, 3, 10), "Semi-final", false);
    addDateSetEntry("School", QDate(2025, 3, 11), "First", true);
    addDateSetEntry("Family", QDate(2025, 3, 11), "Second", true);
    addHoliday(QDate(2025, 3, 17), "First holiday");
    addHoliday(QDate(2025, 3, 17), "Second holiday");

    load(2025, 3);
    EXPECT_EQ(dateSet(9, 2), kBlank);
    EXPECT_EQ(dateSet(10, 2), "Birthday");
    EXPECT_EQ(dateSet(11, 2), "Second");
    EXPECT_EQ(holiday(17, 2), "Second holiday");
    // The day's row keeps just the last holiday, while this list keeps both in stored order.
    EXPECT_EQ(ctx.holidays, " 03/17 First holiday" + CR + "03/17 Second holiday" + CR);
    EXPECT_EQ(holiday(10, 2), kBlank) << "date-set entries are not holidays";
}

TEST_F(Loadholidays, AMonthWithoutEntriesClearsTheLastMonthsValues)
{
    addHoliday(QDate(2025, 12, 25), "Christmas");
    addDateSetEntry("Family", QDate(2025, 12, 24), "Eve", true);
    load(2025, 12);
    // Proves that December really filled the arrays. Otherwise the blank November below would show
    // nothing.
    ASSERT_EQ(holiday(25, 2), "Christmas");
    EXPECT_EQ(ctx.smonth, "12");

    load(2025, 11);
    EXPECT_EQ(ctx.holidayarray, MonthContext().holidayarray);
    EXPECT_EQ(ctx.datesetarray, MonthContext().datesetarray);
    EXPECT_EQ(ctx.holidays, kBlank);
    EXPECT_EQ(ctx.smonth, "11");
}

TEST_F(Loadholidays, ReadsEveryStoredRowAndLeavesTheHostsTablesAsTheyWere)
{
    addHoliday(QDate(2025, 1, 1), "New Year");
    addDateSetEntry("Family", QDate(2025, 1, 2), "Visit", true);
    // A host's own view of the tables, and the designers' tick list of sets.
    tables::Table& hostHolidays = hostTable(session, "holidays");
    // Hides each row from the host's view. The loader must still find the stored holiday and must
    // leave this filter in place, which the count of 0 at the end confirms.
    hostHolidays.setFilter([](const tables::Table&) { return false; });
    tables::Table& tick = hostTable(session, "tdateset");
    tick.appendValues({{"ds_id", "Family"}, {"ds_checked", true}});
    tick.appendValues({{"ds_id", "School"}, {"ds_checked", false}});
    // Puts the tick list on its second row and selects it, so that a moved row pointer, another
    // selected table or an extra alias left by the loader would show up below.
    tick.first();
    tick.next();
    session.select("tdateset");
    const QStringList aliases = session.aliases();

    load(2025, 1);

    EXPECT_EQ(holiday(1, 2), "New Year");
    EXPECT_EQ(dateSet(2, 2), "Visit");
    EXPECT_EQ(session.aliases(), aliases);
    EXPECT_EQ(session.current()->alias(), "tdateset");
    EXPECT_EQ(tick.trimmed("ds_id"), "School");
    EXPECT_EQ(tick.count(), 2);
    EXPECT_EQ(hostHolidays.count(), 0);
}

TEST_F(Loadholidays, AMonthOutsideTheYearGivesBlankDays)
{
    addHoliday(QDate(2025, 1, 1), "New Year");
    // Both neighbours of the valid range 1 to 12. The arrays are blank, yet smonth still takes the
    // number as given.
    for (int month : {0, 13}) {
        load(2025, month);
        EXPECT_EQ(ctx.holidayarray, MonthContext().holidayarray);
        EXPECT_EQ(ctx.holidays, kBlank);
        EXPECT_EQ(ctx.smonth, QString::number(month));
    }
}

TEST_F(CalendarTables, LoadmonthsTakesTheUsersMonthNames)
{
    tables::Table& months = hostTable(session, "months");
    // replace() writes to the current row, so the table must stand on one first.
    months.first();
    months.replace("mo_name3", "Maerz");
    loadmonths(ctx);
    EXPECT_EQ(ctx.amonth.get(1), "January");
    EXPECT_EQ(ctx.amonth.get(3), "Maerz");
    EXPECT_EQ(ctx.amonth.get(12), "December");
}

}  // namespace
}  // namespace orl::calendar::test
