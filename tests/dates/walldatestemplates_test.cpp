// The company information screen: the imprint lines and picture of each
// month's row, the program-wide choice, and the printed dates page.

#include "datesfixture.h"

#include "dates/walldatestemplates.h"
#include "dates/walldatetypes.h"
#include "preview/printwallcalendar.h"
#include "shell/monthgrid.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace orl::dates::test {
namespace {

// Drives the screen through its named controls and then checks the project's rows in the table, so
// a test sees both what is displayed and what was stored.
class CompanyInformation : public DatesFixture {
protected:
    std::unique_ptr<walldatestemplates> open(const QVariantList& values)
    {
        return std::make_unique<walldatestemplates>(context(), values);
    }
    // setText clears the line's modified flag, so the flag is set after it. Leaving the box is
    // what then stores the line.
    static void typeLine(QWidget& screen, int line, const QString& text)
    {
        auto* box = screen.findChild<QLineEdit*>(QStringLiteral("wl_co%1txt").arg(line));
        box->setText(text);
        box->setModified(true);
        leave(box);
    }
    static QString line(QWidget& screen, int n)
    {
        return screen.findChild<QLineEdit*>(QStringLiteral("wl_co%1txt").arg(n))->text();
    }
    static bool tabsShown(walldatestemplates& screen)
    {
        return screen.findChild<shell::MonthTabStrip*>("monthTabs")->isVisibleTo(&screen);
    }
    static bool showsPicture(walldatestemplates& screen, const char* box)
    {
        return !screen.findChild<QLabel*>(box)->pixmap().isNull();
    }
};

// Goes back and forth between months to show that lines are stored in the row of the month they
// were typed under, and that a month's lines are not carried over to the next tab.
TEST_F(CompanyInformation, EachMonthTabEditsItsOwnRowOfTheProject)
{
    makeWallProject("Ann", 7, 2024);
    // Begins with the other project's name, so rows have to be matched by the full name.
    makeWallProject("Ann Smith", 7, 2024);
    setWallField("Ann", 1, "wl_co1txt", "January sponsor");
    // The month passed is May, but it does not decide which month is displayed first. The blanks
    // around the name are dropped.
    auto screen = open({" Ann ", 5, 2024});
    // It always opens on January, the calendar's seventh page here.
    EXPECT_EQ(screen->shownMonth(), 1);
    EXPECT_EQ(line(*screen, 1), "January sponsor");

    clickMonthTab(*screen, 2);
    typeLine(*screen, 1, "Feb Company");
    typeLine(*screen, 4, "Feb tagline");
    clickMonthTab(*screen, 3);
    // March has no lines yet, so February's must be cleared from the boxes.
    EXPECT_EQ(line(*screen, 1), "");
    typeLine(*screen, 2, "March Street 1");
    clickMonthTab(*screen, 2);
    EXPECT_EQ(line(*screen, 1), "Feb Company");

    EXPECT_EQ(wallField("Ann", 2, "wl_co1txt"), "Feb Company");
    EXPECT_EQ(wallField("Ann", 2, "wl_co4txt"), "Feb tagline");
    EXPECT_EQ(wallField("Ann", 3, "wl_co2txt"), "March Street 1");
    EXPECT_EQ(wallField("Ann", 3, "wl_co1txt"), "");
    EXPECT_EQ(wallField("Ann Smith", 2, "wl_co1txt"), "");
    EXPECT_EQ(wallField("Ann", 0, "wl_co1txt"), "");
}

// Both Browse buttons write the same field of the month's row, so a picture picked with one also
// appears in the other's box.
TEST_F(CompanyInformation, BrowseStoresThePickedFileAndCancelKeepsThePicture)
{
    makeWallProject("Ann", 1, 2025);
    const QString logo = writePicture("my logo.png", {100, 100});
    auto screen = open({"Ann"});
    clickMonthTab(*screen, 4);
    services.answerPictureFile(logo);
    click(*screen, "browseLogo");
    EXPECT_EQ(wallField("Ann", 4, "wl_coimg"), logo);
    EXPECT_EQ(screen->picturelocation(), logo);
    EXPECT_TRUE(showsPicture(*screen, "logoPicture"));

    // An empty answer stands for a cancelled file question, and the stored path must survive it.
    services.answerPictureFile("");
    click(*screen, "browseWide");
    EXPECT_EQ(wallField("Ann", 4, "wl_coimg"), logo);
    // Choosing the same tab again fills the boxes from the row, which shows what was really kept.
    clickMonthTab(*screen, 4);
    EXPECT_TRUE(showsPicture(*screen, "widePicture")) << "both boxes show the one picture";

    // A picture that cannot be read shows as an empty box.
    const QString broken = dir.file("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    services.answerPictureFile(broken);
    click(*screen, "browseWide");
    // The path is stored even though the file is no picture. Only the display depends on whether
    // it can be read.
    EXPECT_EQ(wallField("Ann", 4, "wl_coimg"), broken);
    EXPECT_FALSE(showsPicture(*screen, "widePicture"));
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// The choice belongs to the program and not to a project: made while Ann is open, it is found
// again when Bob is opened, and it can be taken back from there.
TEST_F(CompanyInformation, NoneHidesTheMonthTabsOnEveryNextOpening)
{
    makeWallProject("Ann", 1, 2025);
    makeWallProject("Bob", 1, 2025);
    setWallField("Bob", 1, "wl_co1txt", "Bob's January");
    auto screen = open({"Ann"});
    EXPECT_TRUE(tabsShown(*screen));
    EXPECT_TRUE(screen->findChild<QRadioButton*>("cooption2")->isChecked());
    click(*screen, "cooption1");
    EXPECT_FALSE(tabsShown(*screen));
    EXPECT_TRUE(daysField("cooption1").toBool());
    // The two options exclude each other, so both fields have to change together.
    EXPECT_FALSE(daysField("cooption2").toBool());
    // Only the strip hides: the lines still edit the month shown.
    typeLine(*screen, 1, "Still January");
    EXPECT_EQ(wallField("Ann", 1, "wl_co1txt"), "Still January");
    screen.reset();

    auto bob = open({"Bob"});
    EXPECT_FALSE(tabsShown(*bob));
    EXPECT_EQ(line(*bob, 1), "Bob's January");
    click(*bob, "cooption2");
    EXPECT_TRUE(tabsShown(*bob));
    EXPECT_TRUE(daysField("cooption2").toBool());
}

// Row 0 means that no row is displayed. The lines are then read-only and Browse is disabled, so
// nothing can be written to a row that merely has a blank name.
TEST_F(CompanyInformation, WithoutAProjectNothingCanBeEdited)
{
    makeWallProject("Ann", 1, 2025);
    // A row with a blank name must not be taken for "no project".
    makeWallProject("", 1, 2025);
    auto screen = open({});
    EXPECT_EQ(screen->shownRow(), 0);
    EXPECT_TRUE(screen->findChild<QLineEdit*>("wl_co1txt")->isReadOnly());
    EXPECT_FALSE(screen->findChild<QPushButton*>("browseLogo")->isEnabled());
    click(*screen, "browseLogo");
    EXPECT_EQ(services.pendingAnswers(), 0);
}

// The lines are typed under June and the page is printed for month 6, so they must be read from
// that month's row. The editing screen is destroyed before printing, which leaves the table as the
// only way for them to get there.
TEST_F(CompanyInformation, ThePrintedDatesPageCarriesTheLinesTypedHere)
{
    makeWallProject("Ann", 1, 2025);
    ASSERT_TRUE(useShippedLayout("walldates1"));
    {
        auto screen = open({"Ann"});
        clickMonthTab(*screen, 6);
        typeLine(*screen, 1, "Corner Bakery");
        typeLine(*screen, 2, "5 Main Street");
        typeLine(*screen, 3, "Springfield");
        typeLine(*screen, 4, "Fresh every morning");
    }
    preview::printwallcalendar wall(context(), {"Ann", "", "", "A1", 6, 2025, ""}, nullptr, today);
    // The viewer records the printed texts instead of displaying them, and has to be in place
    // before the preview is started.
    wall.setPageViewer(std::make_unique<RecordingViewer>(shown));
    wall.previewDatesPage();
    ASSERT_EQ(shown.size(), 1u);
    // The page is a list of texts, so each line must be present as a whole entry and not just as
    // part of a longer one.
    for (const char* printed : {"Corner Bakery", "5 Main Street", "Springfield", "Fresh every morning"})
        EXPECT_TRUE(shown[0].contains(printed)) << printed << " in " << shown[0].join('|').toStdString();
}

TEST_F(CompanyInformation, TheWallBottomTemplatesShowTheThreeLayoutsAmongTheCallersTables)
{
    makeWallProject("Ann", 1, 2025);
    auto caller = open({"Ann"});
    // The screen borrows the caller's tables and opens no set of its own. Closing it must
    // therefore neither close them nor move the caller's row.
    walldatetypes screen(context(), {}, caller->tables(), caller.get());
    EXPECT_EQ(&screen.tables(), &caller->tables());
    EXPECT_EQ(screen.windowTitle(), "Wall Bottom Templates");
    auto* tabs = screen.findChild<QTabWidget*>("layouts");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Standard");
    EXPECT_EQ(tabs->tabText(1), "Designer");
    EXPECT_EQ(tabs->tabText(2), "Family Planner");
    EXPECT_EQ(tabs->currentIndex(), 0);
    const int rowBefore = caller->shownRow();
    click(screen, "closeButton");
    EXPECT_EQ(caller->shownRow(), rowBefore);
    EXPECT_TRUE(caller->tables().isOpen("cwallimages"));
}

}  // namespace
}  // namespace orl::dates::test
