// The wall preview's page runs to the preview window: which month values a
// page gets, which layout prints it, and in which order the pages come.

#include "previewfixture.h"

#include "preview/printwallcalendar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>

#include "platform/report/previewwindow.h"

namespace orl::preview::test {
namespace {

// The recording viewer of the fixture collects each previewed page in `shown`, and the tests
// compare the layouts, headings and texts found there. All pages have numbered captions, and the
// project starts in September 2025.
class WallRuns : public PreviewFixture {
protected:
    WallRuns()
    {
        makeWallProject("Garden", "September", 2025);
        for (int page = 0; page <= 13; ++page)
            setWallPage("Garden", page, {{"wl_caption", QStringLiteral("Caption %1").arg(page)}});
    }

    std::unique_ptr<printwallcalendar> open(int month, int year = 2025)
    {
        return openScreen<printwallcalendar>({"Garden", "A1", "", "A1", month, year, ""}, today);
    }

    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Acts as a user choosing a month, with `row` counted from 1. Setting the index from code does
    // not send `activated`, so the signal is emitted by hand. The focus event is then sent
    // straight to the list, because leaving it is what moves the year.
    static void pickAndLeave(QWidget& screen, int row)
    {
        auto* list = screen.findChild<QComboBox*>("monthList");
        list->setCurrentIndex(row - 1);
        emit list->activated(row - 1);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(list, &out);
    }

    // One heading per recorded page in the order shown, so a single comparison checks both the
    // number of pages and their order.
    QStringList headings() const
    {
        QStringList all;
        for (const ShownPage& page : shown)
            all << page.heading();
        return all;
    }
    QStringList layouts() const
    {
        QStringList all;
        for (const ShownPage& page : shown)
            all << page.layout;
        return all;
    }
};

// The stand-in dates layouts print, cell by cell, the day number and then
// the merged day texts, after the layout's name and the heading.
QString dayNumberIn(const ShownPage& page, int cell) { return page.texts.value(2 + 2 * (cell - 1)); }
// Two texts stand before the grid and each cell adds two, so cell 5 has its number at index 10 and
// its day text at index 11. value() gives an empty string past the end.
QString dayTextsIn(const ShownPage& page, int cell) { return page.texts.value(3 + 2 * (cell - 1)); }

TEST_F(WallRuns, DatesPageOfAMonthBeforeTheStartIsBuiltInTheNextYear)
{
    setDayTexts("Garden", 3, {{5, "Dentist 10am"}});
    auto screen = open(3, 2025);
    click(*screen, "datesPreview");
    ASSERT_EQ(shown.size(), 1u);
    const ShownPage& page = shown[0];
    EXPECT_EQ(page.layout, "walldates1");
    EXPECT_EQ(page.heading(), "March 2026");
    // March 1st 2026 is a Sunday: day d stands in cell d.
    EXPECT_EQ(dayNumberIn(page, 1), "1");
    EXPECT_EQ(dayNumberIn(page, 31), "31");
    // March has 31 days, so cell 32 must print nothing but blanks.
    EXPECT_EQ(dayNumberIn(page, 32).trimmed(), "");
    EXPECT_EQ(dayTextsIn(page, 5).trimmed(), "Dentist 10am");
    // The dates run moves the screen's own year, not just the printed one.
    EXPECT_EQ(screen->month().startyear, 2026);
}

TEST_F(WallRuns, AMonthRowChoosesItsDatesPagesInTheirOrder)
{
    setWallPage("Garden", 10, {{"wl_dstyle1", 0}, {"wl_dstyle2", 1}, {"wl_dstyle3", 1}});
    // November has all three styles off, so its run must show no page at all.
    setWallPage("Garden", 11, {{"wl_dstyle1", 0}, {"wl_dstyle2", 0}, {"wl_dstyle3", 0}});
    auto screen = open(10);
    click(*screen, "datesPreview");
    EXPECT_EQ(layouts(), (QStringList{"walldates2", "walldates3"}));
    // The recorded pages pile up over runs, so October's are dropped before November is tried.
    shown.clear();
    pickAndLeave(*screen, 11);
    click(*screen, "datesPreview");
    EXPECT_TRUE(shown.empty());
}

TEST_F(WallRuns, AllMonthsDatesRunInCalendarOrderEachInItsYear)
{
    auto screen = open(5);
    click(*screen, "optAllMonths");
    click(*screen, "datesPreview");
    // The months before September get 2026 and the others 2025, yet the pages run from January to
    // December rather than from the start month.
    EXPECT_EQ(headings(), (QStringList{"January 2026", "February 2026", "March 2026", "April 2026", "May 2026",
                                       "June 2026", "July 2026", "August 2026", "September 2025",
                                       "October 2025", "November 2025", "December 2025"}));
    // The number has stepped past the last month while the name still belongs to December. The
    // next one-month run depends on this state.
    EXPECT_EQ(screen->month().pickedmonthnumber, 13);
    EXPECT_EQ(screen->month().pickedmonth, "December");

    // With no new pick the next one-month run renders January.
    shown.clear();
    click(*screen, "optOneMonth");
    click(*screen, "datesPreview");
    EXPECT_EQ(headings(), QStringList{"January 2026"});
}

TEST_F(WallRuns, PhotoPageKeepsTheYearUntilTheListIsLeft)
{
    const QString photo = writePicture("Garden_03Image01.jpg");
    setWallPage("Garden", 3, {{"wl_style", "B4"}, {"wl_img1", photo}});
    auto screen = open(3, 2025);
    // The photo run does not work out the year itself and prints the 2025 the screen was opened
    // with. Only leaving the list, even with the same month picked, moves March to 2026.
    click(*screen, "photoPreview");
    pickAndLeave(*screen, 3);
    click(*screen, "photoPreview");
    ASSERT_EQ(shown.size(), 2u);
    // Style "B4" is printed by wallcalendar5.
    EXPECT_EQ(shown[0].layout, "wallcalendar5");
    EXPECT_EQ(shown[0].heading(), "March 2025");
    EXPECT_EQ(shown[1].heading(), "March 2026");
    EXPECT_TRUE(shown[0].prints("Caption 3"));
    ASSERT_EQ(shown[0].pictures.size(), 1);
    EXPECT_TRUE(shown[0].pictures[0].endsWith("Garden_03Image01.jpg"));
}

TEST_F(WallRuns, AllPhotoPagesShareOneYear)
{
    // "C1" lies outside the codes A1 to B5 that the other tests use. The page still prints, on
    // wallcalendar1.
    setWallPage("Garden", 2, {{"wl_style", "C1"}});
    auto screen = open(6, 2025);
    click(*screen, "optAllMonths");
    click(*screen, "photoPreview");
    ASSERT_EQ(shown.size(), 12u);
    // Unlike the dates pages, the photo pages of an all-months run keep the start year throughout,
    // so January says 2025 although it comes before September.
    EXPECT_EQ(shown[0].heading(), "January 2025");
    EXPECT_EQ(shown[11].heading(), "December 2025");
    EXPECT_EQ(shown[1].layout, "wallcalendar1");
    EXPECT_TRUE(shown[6].prints("Caption 7"));
    EXPECT_EQ(screen->month().pickedmonthnumber, 13);
}

TEST_F(WallRuns, CoverRunsTheCoverRowsLayoutWithThePickedMonthsValues)
{
    setWallPage("Garden", 0, {{"wl_style", "A5"}});
    // Month 0 opens the screen on the cover with the current month picked, which is May in these
    // tests. So the caption is that of row 0, while the heading names May.
    auto screen = open(0);
    click(*screen, "coverPreview");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].layout, "wallcalendar2");
    EXPECT_TRUE(shown[0].prints("Caption 0"));
    EXPECT_EQ(shown[0].heading(), "May 2025");
}

TEST_F(WallRuns, ARearCoverOpeningPicksJanuaryForTheMonthRuns)
{
    // Month 13 opens the rear cover with no month picked. A one-month run then falls back to
    // January, which lies before the start month and so prints 2026.
    auto screen = open(13);
    click(*screen, "optOneMonth");
    click(*screen, "datesPreview");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].heading(), "January 2026");
}

TEST_F(WallRuns, DayTextsOfEveryTickedProjectAreMerged)
{
    makeWallProject("Family", "January", 2025);
    setDayTexts("Garden", 10, {{2, "Plant bulbs"}});
    // The 2nd has a text in two ticked projects and the 3rd in one. The November row and the
    // unticked project "Work" must add nothing to October.
    setDayTexts("Family", 10, {{2, "Grandma"}, {3, "Party"}});
    setDayTexts("Family", 11, {{2, "Not this month"}});
    makeWallProject("Work", "January", 2025);
    setDayTexts("Work", 10, {{2, "Not ticked"}}, false);
    auto screen = open(10);
    click(*screen, "datesPreview");
    ASSERT_EQ(shown.size(), 1u);
    // October 1st 2025 is a Wednesday, in cell 4.
    EXPECT_EQ(dayTextsIn(shown[0], 5).trimmed(), "Plant bulbs\rGrandma");
    // October 3rd is a Friday, the sixth cell.
    EXPECT_EQ(dayTextsIn(shown[0], 6).trimmed(), "Party");
}

TEST_F(WallRuns, DayPicturesPrintAndAMissingOneIsErasedForGood)
{
    // Only the picture of day 5 exists on disk. Day 6 points to a file that is never written.
    const QString present = writePicture("Garden_10DayImage05.jpg");
    setRow("cdayimages", "di_calname", "Garden", "di_month", 10,
           {{"di_img5", present}, {"di_img6", "projectimages\\Garden_10DayImage06.jpg"}});
    auto screen = open(10);
    click(*screen, "datesPreview");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].pictures.size(), 1);
    EXPECT_TRUE(shown[0].pictures[0].endsWith("Garden_10DayImage05.jpg"));
    EXPECT_EQ(storedText("cdayimages", "di_calname", "Garden", "di_month", 10, "di_img5"), present);
    // The preview changes stored data: the path of the missing picture is emptied in its row,
    // while the line above shows that the good path is kept.
    EXPECT_EQ(storedText("cdayimages", "di_calname", "Garden", "di_month", 10, "di_img6"), "");
}

TEST_F(WallRuns, EveryRunRestylesItsLayoutFromThePagesTheme)
{
    // Only page 4 gets this theme; page 5 keeps the one it was made with. Both print through the
    // same walldates1 file.
    setWallPage("Garden", 4, {{"wl_theme", "Soft Cream"}});
    const QByteArray before = layoutBytes("walldates1");
    auto screen = open(4);
    click(*screen, "datesPreview");
    const QByteArray soft = layoutBytes("walldates1");
    EXPECT_NE(soft, before);
    // The same page again leaves the file as the first run left it.
    click(*screen, "datesPreview");
    EXPECT_EQ(layoutBytes("walldates1"), soft);
    // Another page's theme restyles the shared file again.
    pickAndLeave(*screen, 5);
    click(*screen, "datesPreview");
    EXPECT_NE(layoutBytes("walldates1"), soft);
}

TEST_F(WallRuns, AMissingLayoutIsToldOnceAndPrintsNothing)
{
    QFile::remove(paths.sourcesDir() + "/walldates1.lay");
    auto screen = open(4);
    click(*screen, "datesPreview");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("walldates1"));
}

TEST_F(WallRuns, ThePreviewWindowShowsThePageAndWaitsForTheUser)
{
    auto screen = openScreen<printwallcalendar>({"Garden", "A1", "", "A1", 4, 2025, ""}, today);
    // Replaces the recording viewer with one that opens the real window, so this test counts pages
    // in the window and not in `shown`.
    screen->setPageViewer(std::make_unique<PreviewWindowViewer>());
    int pages = 0;
    // The preview blocks inside click until its window closes, so the timer must be set
    // beforehand; it fires in the window's own event loop. Accepting the window lets the click
    // return, and `pages` stays 0 if no visible preview window was found.
    QTimer::singleShot(0, [&pages] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<report::PreviewWindow*>(w); window && window->isVisible()) {
                pages = window->pageCount();
                window->accept();
            }
        }
    });
    click(*screen, "photoPreview");
    EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace orl::preview::test
