// The day-text editor: the month grids, typed texts reaching the project's
// rows, the side list, the year box and the update page.

#include "datesfixture.h"

#include "calendar/hosttables.h"
#include "dates/editdates.h"
#include "platform/tables/table.h"
#include "shell/basecontrols.h"
#include "shell/monthgrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace orl::dates::test {
namespace {

// Opens the editor with a fixed date as today and reaches its controls by object name. Cells are
// numbered from 1 to 38, row by row with Sunday first, so a day's cell is the cell of the 1st plus
// the day minus one.
class EditDates : public DatesFixture {
protected:
    std::unique_ptr<editdates> open(const QString& project, int month, int year, const QString& startMonth)
    {
        return std::make_unique<editdates>(context(), QVariantList{project, month, year, startMonth}, nullptr,
                                           today);
    }
    // The result is null for a cell outside the grid, and the callers use it unchecked.
    static shell::sedit* dayBox(editdates& screen, int cell)
    {
        return screen.findChild<shell::sedit*>(QStringLiteral("sedit%1").arg(cell));
    }
    static QString dayNumber(editdates& screen, int cell)
    {
        return screen.findChild<shell::stext*>(QStringLiteral("sday%1").arg(cell))->text();
    }
    static QString yearBox(editdates& screen) { return screen.findChild<QLineEdit*>("startyear")->text(); }
    // Setting the text from code leaves the document marked as unmodified, so the flag is set
    // afterwards to make the change look typed. In the other order it would be lost.
    static void type(shell::sedit* box, const QString& text)
    {
        box->setPlainText(text);
        box->document()->setModified(true);
    }
};

// The calendar's start and the month tab to open, followed by what the grid must then show. The
// first field is also used as the test's name, so it may hold only letters, digits and
// underscores.
struct GridCase {
    const char* what;
    int startMonth, startYear, tab;
    int year, firstCell, days;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it, a failure would
// show the bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

class MonthGrids : public EditDates, public ::testing::WithParamInterface<GridCase> {};

TEST_P(MonthGrids, LayOutTheMonthOfItsYear)
{
    const GridCase c = GetParam();
    makeWallProject("Ann", c.startMonth, c.startYear);
    // The C locale gives the English month name on any computer, and the blanks around it must be
    // ignored by the screen.
    auto screen = open("Ann", c.tab, c.startYear, QStringLiteral(" %1 ").arg(QLocale::c().monthName(c.startMonth)));
    EXPECT_EQ(screen->month().startyear, c.year);
    EXPECT_EQ(yearBox(*screen), QString::number(c.year));
    for (int cell = 1; cell <= 38; ++cell) {
        // For January 2025 the first cell is 4: cell 4 gives day 1, cell 34 gives day 31, and cell
        // 35 gives 32, which is past the month and must be blank and hidden.
        const int day = cell - c.firstCell + 1;
        const bool inMonth = day >= 1 && day <= c.days;
        EXPECT_EQ(dayNumber(*screen, cell).trimmed(), inMonth ? QString::number(day) : QString()) << cell;
        // isVisibleTo asks about the box relative to the screen, so the answer does not depend on
        // the screen itself being on display.
        EXPECT_EQ(dayBox(*screen, cell)->isVisibleTo(screen.get()), inMonth) << cell;
    }
}

// A month before the start month belongs to the following year: a calendar starting in September
// 2024 has its January in 2025. First cells run from 1 for Sunday to 7 for Saturday. March 2025
// starts in cell 7 and so ends in cell 7 + 31 - 1 = 37, while February 2026 fills exactly cells 1
// to 28.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthGrids,
    ::testing::Values(GridCase{"SeptemberOfTheStartYear", 9, 2024, 9, 2024, 1, 30},
                      GridCase{"JanuaryBeforeTheStartMonthIsTheNextYear", 9, 2024, 1, 2025, 4, 31},
                      GridCase{"JanuaryStartKeepsTheYear", 1, 2025, 12, 2025, 2, 31},
                      GridCase{"MarchUsesCell37", 1, 2025, 3, 2025, 7, 31},
                      GridCase{"FebruaryInFourRows", 1, 2026, 2, 2026, 1, 28},
                      GridCase{"LeapFebruary", 1, 2032, 2, 2032, 1, 29}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EditDates, OpensOnTodaysMonthForMonthZeroAndThisYearForYearZero)
{
    makeWallProject("Ann", 1, 2025);
    auto screen = open("Ann", 0, 0, "January");
    // The fixture's today lies in May 2025, which is where both expected values come from.
    EXPECT_EQ(screen->month().pickedmonthnumber, 5);
    EXPECT_EQ(screen->month().startyear, 2025);
    EXPECT_EQ(screen->findChild<shell::MonthTabStrip*>("monthTabs")->selectedMonth(), 5);
    // An unknown start month name starts the calendar in January.
    auto other = open("Ann", 2, 2030, "Smarch");
    EXPECT_EQ(other->month().startmonth, 1);
    EXPECT_EQ(other->month().startyear, 2030);
}

// Follows a text from the box to the table and back. The row is written when the box loses the
// focus or the month changes, not while typing goes on.
TEST_F(EditDates, TypedTextsReachTheMonthsRowWhenTheBoxIsLeftAndSurviveAReopen)
{
    makeWallProject("Ann", 9, 2024);
    // This name begins with the other one, so a row search that compares only the beginning could
    // write to the wrong project.
    makeWallProject("Anna", 9, 2024);
    setDayText("Ann", 3, 1, "March texts stay");
    auto screen = open("Ann", 2, 2024, "September");
    // February 2025 begins on a Saturday: day 14 is in cell 20.
    shell::sedit* box = dayBox(*screen, 20);
    type(box, "Valentine\nDinner");
    EXPECT_EQ(dayText("Ann", 2, 14), "") << "nothing is written before the box is left";
    leave(box);
    EXPECT_EQ(dayText("Ann", 2, 14), "Valentine\nDinner");

    // Typing and then going to another month writes too.
    type(dayBox(*screen, 21), "Fifteenth");
    clickMonthTab(*screen, 3);
    EXPECT_EQ(dayText("Ann", 2, 15), "Fifteenth");
    // March 2025 begins on a Saturday: its own first day shows in cell 7.
    EXPECT_EQ(dayBox(*screen, 7)->toPlainText(), "March texts stay");
    // An emptied box stores a blank text.
    type(dayBox(*screen, 7), "");
    leave(dayBox(*screen, 7));
    EXPECT_EQ(dayText("Ann", 3, 1), "");
    EXPECT_EQ(dayText("Anna", 2, 14), "");
    EXPECT_EQ(dayText("Ann", 2, 14 + 13), "") << "only the day typed in";
    // The first screen is gone before the next one opens, so the texts found below can only have
    // come from the table.
    screen.reset();

    auto again = open("Ann", 2, 2024, "September");
    EXPECT_EQ(dayBox(*again, 20)->toPlainText(), "Valentine\nDinner");
    auto anna = open("Anna", 2, 2024, "September");
    EXPECT_EQ(dayBox(*anna, 20)->toPlainText(), "");
}

// Takes three ways out of a box that still has unsaved typing, none of them preceded by leave().
// As the month begins on a Sunday, cell and day numbers are the same.
TEST_F(EditDates, SaveCloseAndTheCloseBoxKeepTheTextBeingTyped)
{
    makeWallProject("Ann", 1, 2025);
    auto screen = open("Ann", 6, 2025, "January");  // June 2025 begins on a Sunday
    type(dayBox(*screen, 1), "Saved");
    click(*screen, "saveButton");
    EXPECT_EQ(dayText("Ann", 6, 1), "Saved");
    // Saving stays on the month being edited.
    EXPECT_EQ(screen->month().pickedmonthnumber, 6);

    type(dayBox(*screen, 2), "Closed by the button");
    click(*screen, "closeButton");
    EXPECT_EQ(dayText("Ann", 6, 2), "Closed by the button");

    auto boxClosed = open("Ann", 6, 2025, "January");
    type(dayBox(*boxClosed, 3), "Closed by the close box");
    boxClosed->close();
    EXPECT_EQ(dayText("Ann", 6, 3), "Closed by the close box");
}

// A row has fields for days its month does not have. April 2025 begins on a Tuesday, in cell 3, so
// day 31 would fall in cell 33 and day 35 in cell 37. Both cells exist, so only the check against
// the month's length keeps these texts off the screen.
TEST_F(EditDates, TextsBeyondTheMonthsDaysAreNeverShown)
{
    makeWallProject("Ann", 1, 2025);
    setDayText("Ann", 4, 31, "thirty-first");
    setDayText("Ann", 4, 35, "from an old table");
    auto screen = open("Ann", 4, 2025, "January");
    for (int cell = 1; cell <= 38; ++cell) {
        EXPECT_NE(dayBox(*screen, cell)->toPlainText(), "thirty-first") << cell;
        EXPECT_NE(dayBox(*screen, cell)->toPlainText(), "from an old table") << cell;
    }
}

TEST_F(EditDates, TheSideListShowsTheMonthsHolidaysThenTheTickedDateSetEntries)
{
    makeWallProject("Ann", 1, 2025);
    // Added before the holidays but expected after them, so the list cannot simply follow the
    // order of entry.
    addDateSetEntry(QDate(2025, 12, 25), "Set: Christmas", true);
    addHoliday(QDate(2025, 12, 25), "  Christmas Day  ");
    // Same month but another year, so matching the month alone would not be enough.
    addHoliday(QDate(2024, 12, 24), "Last year's Eve");
    addDateSetEntry(QDate(2025, 12, 6), "Not ticked", false);
    addDateSetEntry(QDate(2025, 11, 30), "Another month", true);
    addHoliday(QDate(2025, 12, 31), "New Year's Eve");
    auto screen = open("Ann", 12, 2025, "January");
    // Each entry ends with \r, the last one included. The text box below gives the same list with
    // \n.
    EXPECT_EQ(screen->sideListText(), "12/25 Christmas Day\r12/31 New Year's Eve\r12/25 Set: Christmas\r");
    EXPECT_EQ(screen->findChild<QPlainTextEdit*>("holidayList")->toPlainText(),
              "12/25 Christmas Day\n12/31 New Year's Eve\n12/25 Set: Christmas\n");
    // October has no entries, so December's list must be cleared and not left standing.
    clickMonthTab(*screen, 10);
    EXPECT_EQ(screen->sideListText(), "");
}

TEST_F(EditDates, ATypedYearGovernsTheNextLayoutThatNoTabStarts)
{
    makeWallProject("Ann", 9, 2024);
    addHoliday(QDate(2030, 2, 14), "In 2030");
    auto screen = open("Ann", 2, 2024, "September");
    auto* year = screen->findChild<QLineEdit*>("startyear");
    year->setText("2030");
    // Setting the text from code does not send this signal, so it is sent by hand as if the user
    // had pressed Enter or left the box.
    emit year->editingFinished();
    EXPECT_EQ(screen->month().startyear, 2030);
    // A click on the strip beside the tabs lays the month out again.
    emit screen->findChild<shell::MonthTabStrip*>("monthTabs")->stripClicked();
    // February 2030 begins on a Friday.
    EXPECT_EQ(dayNumber(*screen, 6), "1");
    EXPECT_EQ(screen->sideListText(), "02/14 In 2030\r");
    // A tab works the year out afresh from the calendar's start. March comes before September, so
    // the start year 2024 gives 2025 and the typed 2030 is dropped.
    clickMonthTab(*screen, 3);
    EXPECT_EQ(yearBox(*screen), "2025");

    // Years outside the calendar's reach are refused with a word.
    for (const char* typed : {"1500", "10000", "20x5", ""}) {
        services.clearShown();
        year->setText(typed);
        emit year->editingFinished();
        EXPECT_EQ(services.messageTexts(), QStringList{"Please type a year from 1583 to 9999."}) << typed;
        EXPECT_EQ(year->text(), "2025") << typed;
        EXPECT_EQ(screen->month().startyear, 2025) << typed;
    }
}

// The address comes from the table's current row. A plain page name is joined to the site's base
// address, a full http or https address is opened as it stands, and other kinds are refused with
// one message.
TEST_F(EditDates, HolidayUpdatesOpensOnlyAWebPage)
{
    makeWallProject("Ann", 1, 2025);
    settings.setSiteBase(paths::Site::Calendar, "https://calendars.example.com");
    // A null second value means that no page may be opened.
    const std::pair<const char*, const char*> cases[] = {
        {"holidayupdates.htm", "https://calendars.example.com/holidayupdates.htm"},
        {"https://dates.example.com/updates", "https://dates.example.com/updates"},
        {"http://dates.example.com/", "http://dates.example.com/"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"C:\\Windows\\notepad.exe", nullptr},
        {"", nullptr},
    };
    for (const auto& [address, opened] : cases) {
        // Emptying the table first makes the entry added next its only row, so no address from an
        // earlier pass can be picked up.
        calendar::hostTable(*session, "dateset").zap();
        addDateSetEntry(QDate(2025, 1, 1), "First", false);
        session->table("dateset").first();
        session->table("dateset").replace("ds_navto", QString::fromLatin1(address));
        services.clearShown();
        auto screen = open("Ann", 1, 2025, "January");
        click(*screen, "holidayUpdates");
        if (opened) {
            EXPECT_EQ(services.webPages(), QList<QUrl>{QUrl(QString::fromLatin1(opened))}) << address;
        } else {
            EXPECT_TRUE(services.webPages().isEmpty()) << address;
            EXPECT_EQ(services.messageTexts().size(), 1) << address;
        }
    }
    // Without the site's address a page name has nowhere to go.
    settings.setSiteBase(paths::Site::Calendar, "");
    // The row of the last pass is still in the table, so only its address has to change.
    session->table("dateset").replace("ds_navto", "holidayupdates.htm");
    services.clearShown();
    auto screen = open("Ann", 1, 2025, "January");
    click(*screen, "holidayUpdates");
    EXPECT_TRUE(services.webPages().isEmpty());
    EXPECT_EQ(services.messageTexts(), QStringList{"The address of the calendar web site is not set."});
}

// The texts are compared to the letter, including the runs of several spaces.
TEST_F(EditDates, TheHelpIconsExplainTheImports)
{
    makeWallProject("Ann", 1, 2025);
    auto screen = open("Ann", 1, 2025, "January");
    click(*screen, "helpCsv");
    click(*screen, "helpEarlier");
    const auto shown = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].title, "Order Calendar");
    EXPECT_EQ(shown[0].icon, ui::Icon::Information);
    EXPECT_EQ(shown[0].text, "This feature will import dates from the file myimport.csv which is located in the "
                             "data folder.   In column 1 place the DATE in format of 01/31/2006. In column 2 place "
                             "the event.");
    EXPECT_EQ(shown[1].text, "This feature will import dates from your version 4 Orlenda Program.  You will be "
                             "asked to select the data folder of your old version.");
}

}  // namespace
}  // namespace orl::dates::test
