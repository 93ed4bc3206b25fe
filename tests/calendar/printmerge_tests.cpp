// The merge of day texts, date sets and holidays into the print buffer.
#include "calendarfixture.h"

#include "calendar/gregorian.h"
#include "calendar/routines.h"
#include "platform/tables/table.h"

namespace orl::calendar::test {
namespace {

// Drives the merge through prepareMonth, which sets up the month, and then replacethem, which
// writes the cells. The tests read the result back from the buffer row of a project.
class Replacethem : public CalendarTables {
protected:
    // Prepares and merges one month as the print screens do.
    void merge(const QString& project, int year, int month)
    {
        prepareMonth(project, year, month);
        replacethem(ctx);
    }
    // The cell of day `day` of the month last merged.
    QString dayCell(const QString& project, int day) const
    {
        // Uses the year and month left in the context, so it is valid only after merge(). Day 3 of
        // May 2025 is in cell 5 + 3 - 1 = 7.
        return bufferCell(project, weekdayOfFirst(ctx.startyear, ctx.pickedmonthnumber) + day - 1);
    }
};

TEST_F(Replacethem, JoinsTheTextsOfEveryTickedProjectInStoredOrder)
{
    // Bob is stored before Ann, so the expected text shows stored order, neither alphabetical nor
    // host project first.
    addMonth("Bob", 5, true, {{3, "Bob's birthday"}});
    addMonth("Ann", 5, true, {{3, "Dentist"}, {4, "Line one\nline two"}});
    addMonth("Cid", 5, false, {{3, "not ticked"}});
    addMonth("Dee", 6, true, {{3, "another month"}});
    addBufferRow("Ann");
    addBufferRow("Bob");
    addDateSetEntry("Family", QDate(2025, 5, 3), "Reunion", true);

    merge("Ann", 2025, 5);  // May 2025 begins on a Thursday: day 3 in cell 7

    // Each day text ends with a CR, which also separates it from the date-set text. The date-set
    // text itself gets no CR.
    EXPECT_EQ(bufferCell("Ann", 7), "Bob's birthday" + CR + "Dentist" + CR + "Reunion");
    EXPECT_EQ(bufferCell("Ann", 8), "Line one\nline two" + CR);
    EXPECT_EQ(bufferCell("Bob", 7), QString()) << "only the host project's row is written";
    EXPECT_EQ(ctx.startmonth, 5);
    EXPECT_EQ(ctx.smonth, "5");
    EXPECT_EQ(ctx.startday, 5);
    EXPECT_EQ(ctx.endday, 30);
    // bigedit collects just the day texts, behind the blank it starts with. That leading blank
    // does not reach the buffer cell, and the date-set text is added there, not here.
    EXPECT_EQ(ctx.bigedit.get(3), " Bob's birthday" + CR + "Dentist" + CR);
}

TEST_F(Replacethem, AProjectThatIsNotTickedPrintsNothingEvenOnItsOwnCalendar)
{
    addMonth("Ann", 5, false, {{3, "Dentist"}});
    addBufferRow("Ann", "old");
    merge("Ann", 2025, 5);  // May 2025 begins on a Thursday: days in cells 5 to 35
    // Cells before day 1 and cell 38 get one blank, while cells 5 to 37 get an empty text. That
    // includes 36 and 37, which lie past May's last day. Nothing of "old" may remain.
    for (int cell = 1; cell <= 38; ++cell)
        EXPECT_EQ(bufferCell("Ann", cell), cell < 5 || cell == 38 ? kBlank : QString()) << cell;
}

TEST_F(Replacethem, OnlyTextsBeginningAboveTheBlankTakePart)
{
    // The first character decides, and it must have a code above 32, the blank. Tab, line feed and
    // CR are below it, "!" is 33 and passes, and so does an accented letter. A text that fails is
    // left out whole, not trimmed and kept.
    const std::vector<std::pair<QString, bool>> cases = {
        {"Party", true},        {"", false},          {" indented", false}, {"\tTabbed", false},
        {"\nAfter break", false}, {"\rAfter CR", false}, {"!x", true},        {"\u00e9t\u00e9", true},
    };
    DayTexts texts;
    // Days count from 1, so text i goes to day i + 1, which in June 2025 is also its cell.
    for (size_t i = 0; i < cases.size(); ++i)
        texts[int(i) + 1] = cases[i].first;
    addMonth("Ann", 6, true, texts);
    addBufferRow("Ann");
    merge("Ann", 2025, 6);  // June 2025 begins on a Sunday: day d in cell d

    for (size_t i = 0; i < cases.size(); ++i) {
        const QString expected = cases[i].second ? cases[i].first + CR : QString();
        EXPECT_EQ(bufferCell("Ann", int(i) + 1), expected) << "text " << i;
    }
}

struct PartsCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    bool printhol;
    const char* dayText;   // "" for none
    const char* dateSet;
    const char* holiday;
    QString expected;
};

void PrintTo(const PartsCase& c, std::ostream* out) { *out << c.name; }

// Replacethem already derives from the test base class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in that base a second time.
class ReplacethemParts : public Replacethem, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(ReplacethemParts, CellTextIsDayTextsThenDateSetThenHoliday)
{
    const PartsCase c = GetParam();
    setPrintHolidays(c.printhol);
    // An empty text adds no row at all, so the case covers a missing part and not a stored empty
    // one.
    if (*c.dayText)
        addMonth("Ann", 12, true, {{25, c.dayText}});
    if (*c.dateSet)
        addDateSetEntry("Set", QDate(2024, 12, 25), c.dateSet, true);
    if (*c.holiday)
        addHoliday(QDate(2024, 12, 25), c.holiday);
    addBufferRow("Ann");
    merge("Ann", 2024, 12);
    EXPECT_EQ(dayCell("Ann", 25), c.expected);
}

// Day texts bring their own CR, while a single blank joins date set and holiday, as in "Family
// Christmas". With no date set the holiday follows without that blank. With printhol off the
// holiday and its separator are both left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacethemParts,
    ::testing::Values(
        PartsCase{"HolidayOffAlone", false, "", "", "Christmas", ""},
        PartsCase{"HolidayOffWithDateSet", false, "", "Family", "Christmas", "Family"},
        PartsCase{"HolidayOffWithText", false, "Dinner", "", "Christmas", "Dinner" + QString(QChar(13))},
        PartsCase{"HolidayOnAlone", true, "", "", "Christmas", "Christmas"},
        PartsCase{"HolidayOnWithDateSet", true, "", "Family", "Christmas", "Family Christmas"},
        PartsCase{"HolidayOnWithText", true, "Dinner", "", "Christmas", "Dinner" + QString(QChar(13)) + "Christmas"},
        PartsCase{"HolidayOnAllThree", true, "Dinner", "Family", "Christmas",
                  "Dinner" + QString(QChar(13)) + "Family Christmas"},
        PartsCase{"DateSetOnly", true, "", "  Family  ", "", "Family"},
        PartsCase{"HolidayTrimmed", true, "", "", "  Christmas  ", "Christmas"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Replacethem, SaturdayMonthFillsCellsSevenToThirtySeven)
{
    DayTexts texts;
    for (int d = 1; d <= 31; ++d)
        texts[d] = QStringLiteral("t%1").arg(d);
    addMonth("Ann", 8, true, texts);
    addBufferRow("Ann", "stale");
    merge("Ann", 2026, 8);  // August 2026 begins on a Saturday

    // The six cells before day 1 must lose "stale" as well, so the merge writes blanks there
    // instead of skipping them. The month then runs to cell 7 + 31 - 1 = 37.
    for (int cell = 1; cell <= 6; ++cell)
        EXPECT_EQ(bufferCell("Ann", cell), kBlank) << cell;
    EXPECT_EQ(bufferCell("Ann", 7), "t1" + CR);
    EXPECT_EQ(bufferCell("Ann", 37), "t31" + CR);
    EXPECT_EQ(bufferCell("Ann", 38), kBlank);
}

TEST_F(Replacethem, SundayMonthPrintsTextsStoredAfterTheLastDay)
{
    // Day 31 does not exist in June but its text is stored, and 38 lies past the last cell that
    // takes day texts.
    addMonth("Ann", 6, true, {{1, "first"}, {30, "last"}, {31, "day 31 of June"}, {38, "never"}});
    addBufferRow("Ann", "stale");
    merge("Ann", 2025, 6);  // June 2025 begins on a Sunday, 30 days

    EXPECT_EQ(bufferCell("Ann", 1), "first" + CR);
    EXPECT_EQ(bufferCell("Ann", 30), "last" + CR);
    // Filling runs on to cell 37 whatever the month's length, so a text stored for day 31 prints
    // in cell 31 even in June.
    EXPECT_EQ(bufferCell("Ann", 31), "day 31 of June" + CR);
    for (int cell = 32; cell <= 37; ++cell)
        EXPECT_EQ(bufferCell("Ann", cell), QString()) << cell;
    EXPECT_EQ(bufferCell("Ann", 38), kBlank);
}

TEST_F(Replacethem, WritesOnlyTheRowOfTheWholeProjectName)
{
    addMonth("Ann", 5, true, {{3, "Dentist"}});
    // "Anna" begins with "Ann", so a comparison by prefix would write here too. The padded "  Ann
    // " is the row that must match once its blanks are trimmed.
    addBufferRow("Anna", "Anna's");
    addBufferRow("  Ann  ");
    merge("Ann", 2025, 5);

    EXPECT_EQ(bufferCell("Ann", 7), "Dentist" + CR);
    EXPECT_EQ(bufferCell("Anna", 7), "Anna's");
    // The merge leaves the print buffer selected, on the project's row and still filtered to it,
    // and code that runs next finds it in that state.
    tables::Table* current = session.current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->alias().toLower(), "phonenumbers");
    EXPECT_EQ(current->trimmed("calname"), "Ann");
    EXPECT_EQ(current->count(), 1) << "the print buffer stays restricted to the project";
}

TEST_F(Replacethem, AProjectWithoutABufferRowGetsNothingWritten)
{
    addMonth("Ann", 5, true, {{3, "Dentist"}});
    addBufferRow("Bob", "Bob's");
    EXPECT_NO_THROW(merge("Ann", 2025, 5));
    EXPECT_EQ(bufferCell("Bob", 7), "Bob's");
    // The day texts are still collected in the context, even when there is no row to write them
    // to.
    EXPECT_EQ(ctx.bigedit.get(3), " Dentist" + CR);
}

TEST_F(Replacethem, ABlankProjectNameWritesNoRow)
{
    addMonth("Ann", 5, true, {{3, "Dentist"}});
    // A blank name, once trimmed, would equal this row's empty name. The merge must therefore
    // refuse blank names before it looks for a row.
    addBufferRow("", "kept");
    merge("  ", 2025, 5);
    EXPECT_EQ(bufferCell("", 7), "kept");
}

TEST_F(Replacethem, AMonthOutsideTheYearWritesNothing)
{
    // Texts are stored for months 0 and 13, so an untouched buffer comes from the check on the
    // month and not from a lack of data.
    addMonth("Ann", 0, true, {{3, "cover"}});
    addMonth("Ann", 13, true, {{3, "rear cover"}});
    addBufferRow("Ann", "kept");
    for (int month : {0, 13, -1}) {
        ctx.calname = "Ann";
        ctx.startyear = 2025;
        ctx.pickedmonthnumber = month;
        // A marker value. Had either routine begun to work out the month, startday would no longer
        // be 4.
        ctx.startday = 4;
        replacethem(ctx);
        replacethemcd(ctx);
        EXPECT_EQ(ctx.startday, 4);
    }
    for (int cell = 1; cell <= 38; ++cell)
        EXPECT_EQ(bufferCell("Ann", cell), "kept") << cell;
}

}  // namespace
}  // namespace orl::calendar::test
