// The CD-case back page's event list, packed from sedit1 on.
#include "calendarfixture.h"

#include "calendar/routines.h"

namespace orl::calendar::test {
namespace {

// Runs replacethemcd for one month and returns the list it left in the print buffer. Rows go into
// the tables first, then listFor loads the month and merges it.
class Replacethemcd : public CalendarTables {
protected:
    // With the flag on, every line ends in the date-set text or a blank.
    Replacethemcd() { setPrintHolidays(false); }

    // The lines of the list as the back page prints them: sedit1 on, up
    // to the first field holding a single blank; every later field must
    // hold one too.
    QStringList listFor(const QString& project, int year, int month)
    {
        prepareMonth(project, year, month);
        replacethemcd(ctx);
        QStringList lines;
        // One counter serves both loops: the first stops at the first blank field and the second
        // checks from there to field 38. An empty cell is not a blank, so it would count as a
        // line.
        int field = 1;
        for (; field <= 38 && bufferCell(project, field) != " "; ++field)
            lines << bufferCell(project, field);
        for (; field <= 38; ++field)
            EXPECT_EQ(bufferCell(project, field), " ") << "field " << field << " after the list";
        return lines;
    }
};

TEST_F(Replacethemcd, OneLinePerEventDayInDayOrder)
{
    // Day 20 is given before day 3, yet the list runs by day. The "stale" fill shows that unused
    // fields are overwritten, because listFor expects a blank in each field after the list.
    addMonth("Ann", 4, true, {{20, "Easter brunch"}, {3, "Dentist"}});
    addBufferRow("Ann", "stale");
    EXPECT_EQ(listFor("Ann", 2025, 4), (QStringList{"3 Dentist", "20 Easter brunch"}));
    EXPECT_EQ(ctx.startmonth, 4);
    EXPECT_EQ(ctx.smonth, "4");
    EXPECT_EQ(ctx.startday, 3);  // April 2025 begins on a Tuesday
}

TEST_F(Replacethemcd, TextsOfSeveralTickedProjectsShareTheDaysLine)
{
    // The project name picks the buffer row, not the texts: Bob's text is listed for Ann too, and
    // comes first because his row was added first. Day 6 gives no line as its text starts with a
    // blank.
    addMonth("Bob", 4, true, {{5, "Bob's party"}});
    addMonth("Ann", 4, true, {{5, "Dentist"}, {6, " indented is no event"}});
    addMonth("Cid", 4, false, {{5, "not ticked"}, {7, "not ticked"}});
    addBufferRow("Ann");
    EXPECT_EQ(listFor("Ann", 2025, 4), (QStringList{"5 Bob's party Dentist"}));
}

// An empty dayText or dateSet means that no such row is added. expected is the whole line, blanks
// included.
struct LabelCase {
    const char* name;
    bool printhol;
    const char* dayText;
    const char* dateSet;
    const char* expected;
};

// GoogleTest calls this to show the parameter; without it a failure would print the struct's raw
// bytes.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class ReplacethemcdLabels : public Replacethemcd, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ReplacethemcdLabels, DateSetDaysTakeTheTwoDigitLabel)
{
    const LabelCase c = GetParam();
    // Overrides the flag that the fixture's constructor turned off.
    setPrintHolidays(c.printhol);
    if (*c.dayText)
        addMonth("Ann", 7, true, {{5, c.dayText}});
    if (*c.dateSet)
        addDateSetEntry("Family", QDate(2025, 7, 5), c.dateSet, true);
    // The holiday falls on the same day in each case, so its text would show up in the line if
    // holidays were merged.
    addHoliday(QDate(2025, 7, 5), "never listed");
    addBufferRow("Ann");
    const QStringList lines = listFor("Ann", 2025, 7);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QString::fromUtf8(c.expected));
}

// The label has two digits as soon as a ticked date-set entry falls on the day, even with the flag
// off, when its text is left out: "05 ". With the flag on and no day text, "05  Reunion" has two
// blanks, one on each side of the empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacethemcdLabels,
    ::testing::Values(LabelCase{"TextOnly", false, "Picnic", "", "5 Picnic"},
                      LabelCase{"TextOnlyFlagOn", true, "Picnic", "", "5 Picnic "},
                      LabelCase{"DateSetOnlyFlagOn", true, "", "Reunion", "05  Reunion"},
                      LabelCase{"DateSetOnlyFlagOff", false, "", "Reunion", "05 "},
                      LabelCase{"BothFlagOn", true, "Picnic", "Reunion", "05 Picnic Reunion"},
                      LabelCase{"BothFlagOff", false, "Picnic", "Reunion", "05 Picnic"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Replacethemcd, HolidaysUntickedSetsAndUntickedProjectsGiveNoLine)
{
    // The flag is on so that a date-set text could be printed. Each row fails for one reason: a
    // holiday, an unticked set, an entry of another year, an unticked project.
    setPrintHolidays(true);
    addHoliday(QDate(2025, 7, 4), "Independence Day");
    addDateSetEntry("Sports", QDate(2025, 7, 12), "Final", false);
    addDateSetEntry("Family", QDate(2024, 7, 13), "last year", true);
    addMonth("Bob", 7, false, {{14, "Bob unticked"}});
    addBufferRow("Ann");
    EXPECT_EQ(listFor("Ann", 2025, 7), QStringList());
}

TEST_F(Replacethemcd, ATextAfterTheMonthsLastDayIsListedUnderItsNumber)
{
    addMonth("Ann", 9, true, {{31, "day 31 of September"}, {30, "last day"}});
    addBufferRow("Ann");
    // September 2025 begins on a Monday: days up to 36 are looked at.
    EXPECT_EQ(listFor("Ann", 2025, 9), (QStringList{"30 last day", "31 day 31 of September"}));
}

TEST_F(Replacethemcd, AnEventOnEveryDayFillsThirtyOneLines)
{
    // March 2025 puts day 1 in cell 7 and day 31 in cell 37. The 31 lines are still packed from
    // field 1, and listFor checks that fields 32 to 38 are blank.
    DayTexts texts;
    for (int d = 1; d <= 31; ++d)
        texts[d] = QStringLiteral("e%1").arg(d);
    addMonth("Ann", 3, true, texts);
    addBufferRow("Ann");
    const QStringList lines = listFor("Ann", 2025, 3);  // a Saturday month
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines.first(), "1 e1");
    EXPECT_EQ(lines.last(), "31 e31");
}

TEST_F(Replacethemcd, AProjectWithoutABufferRowGetsNothingWritten)
{
    // "Anna" begins with "Ann", so a match on the start of the name would write to the wrong row.
    // The context is set by hand because listFor would read Ann's row and record failures for its
    // absence.
    addMonth("Ann", 7, true, {{9, "Picnic"}});
    addBufferRow("Anna", "Anna's");
    ctx.calname = "Ann";
    ctx.startyear = 2025;
    ctx.pickedmonthnumber = 7;
    loadholidays(ctx);
    EXPECT_NO_THROW(replacethemcd(ctx));
    EXPECT_EQ(bufferCell("Anna", 1), "Anna's");
}

}  // namespace
}  // namespace orl::calendar::test
