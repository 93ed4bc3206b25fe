// The CD-case preview: each month card in its own layout, theme and year,
// its back with the month's dated events, and the two PDF files of a month.

#include "previewfixture.h"

#include "preview/printcdcase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>

namespace orl::preview::test {
namespace {

// 4.787 by 5.537 inches.
const QString kCardPage = "344.664 x 398.664";

class CdCase : public PreviewFixture {
protected:
    // Twelve months from September 2025 put September to December in 2025 and January to August in
    // 2026; the expected headings below follow from that.
    CdCase()
    {
        makeCdProject("Garden", "September", 2025);
        for (int m = 1; m <= 12; ++m)
            setCdMonth("Garden", m, {{"it_caption", QStringLiteral("Card %1").arg(m)}});
    }

    std::unique_ptr<printcdcase> open(int month, const QString& project = "Garden")
    {
        // 1999 lies outside the project's twelve months, so a heading built from the passed year
        // would be noticed at once.
        return openScreen<printcdcase>({project, "A1", month, 1999, ""});
    }

    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Takes a month from 1 to 12, while the list counts from 0. setCurrentIndex() does not emit
    // activated(), which Qt keeps for a user's choice, so it is emitted by hand; the focus-out
    // event then imitates the user tabbing away.
    static void pick(QWidget& screen, int row)
    {
        auto* list = screen.findChild<QComboBox*>("monthList");
        list->setCurrentIndex(row - 1);
        emit list->activated(row - 1);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(list, &out);
    }
};

TEST_F(CdCase, AMonthPrintsInTheYearItHasInTheProjectWhateverYearIsPassed)
{
    auto screen = open(3);
    click(*screen, "previewCalendar");
    // The same screen goes on to another month, so the year must be worked out again for each pick
    // and not kept from opening.
    pick(*screen, 10);
    click(*screen, "previewCalendar");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].heading(), "March 2026");
    EXPECT_TRUE(shown[0].prints("Card 3"));
    EXPECT_EQ(shown[1].heading(), "October 2025");
}

TEST_F(CdCase, AllMonthsRunJanuaryFirstEachInItsOwnLayoutAndTheme)
{
    // A4 and A5 lead to layouts 3 and 5, because number 4 is the back's. B1 is not a CD code and
    // falls back to the first layout.
    setCdMonth("Garden", 2, {{"it_style", "A4"}, {"it_theme", "Tuxedo"}});
    setCdMonth("Garden", 3, {{"it_style", "A5"}, {"it_theme", "Black Speckle"}});
    setCdMonth("Garden", 4, {{"it_style", "B1"}});
    // Opened on July to show that the run starts at January whatever month is picked.
    auto screen = open(7);
    click(*screen, "optAllMonths");
    click(*screen, "previewCalendar");
    ASSERT_EQ(shown.size(), 12u);
    // The order is by month number and not by date: January 2026 comes first and December 2025
    // last, although December is the earlier card.
    EXPECT_EQ(shown.front().heading(), "January 2026");
    EXPECT_EQ(shown.back().heading(), "December 2025");
    EXPECT_EQ(shown[1].layout, "cdcalendar3");
    EXPECT_EQ(shown[2].layout, "cdcalendar5");
    EXPECT_EQ(shown[3].layout, "cdcalendar");
    // The picked month is January afterwards, for every button.
    EXPECT_EQ(screen->pickedMonth(), 1);
    shown.clear();
    // The back comes as one page for the month now picked, not as twelve.
    click(*screen, "previewBack");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].heading(), "January 2026");
}

TEST_F(CdCase, EachFrontKeepsTheStylingOfTheLastThemeItRanWith)
{
    setCdMonth("Garden", 5, {{"it_theme", "Tuxedo"}});
    setCdMonth("Garden", 6, {{"it_theme", "Black Speckle"}});
    auto screen = open(5);
    click(*screen, "previewCalendar");
    // May and June share this layout file, so June's run overwrites the styling read here.
    const QByteArray tuxedo = layoutBytes("cdcalendar");
    pick(*screen, 6);
    click(*screen, "previewCalendar");
    EXPECT_NE(layoutBytes("cdcalendar"), tuxedo);
    pick(*screen, 5);
    click(*screen, "previewCalendar");
    // Going back to May must give the same bytes again: restyling replaces the earlier theme and
    // leaves no trace of it.
    EXPECT_EQ(layoutBytes("cdcalendar"), tuxedo);
}

TEST_F(CdCase, PickingAMonthChoosesOneMonth)
{
    auto screen = open(5);
    click(*screen, "optAllMonths");
    // Picking a month clears the all-months choice, so the preview below shows one page instead of
    // twelve.
    pick(*screen, 8);
    EXPECT_FALSE(screen->allMonths());
    click(*screen, "previewCalendar");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].heading(), "August 2026");
}

TEST_F(CdCase, TheBackListsTheMonthsEventsAndKeepsItsOwnStyling)
{
    // Events come from two places, the project's day texts and a dated set. The back has to merge
    // them by day, so the 11th lands between the 3rd and the 20th.
    setDayTexts("Garden", 11, {{3, "Recital"}, {20, "Trip"}});
    addDateSetEntry(QDate(2025, 11, 11), "Veterans");
    const QByteArray styling = layoutBytes("cdcalendar4");
    auto screen = open(11);
    click(*screen, "previewBack");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].layout, "cdcalendar4");
    // The event lines start at index 2, after the heading at index 1. Lines beyond the last event
    // print blank.
    EXPECT_EQ(shown[0].texts.value(2).trimmed(), "3 Recital");
    EXPECT_TRUE(shown[0].texts.value(3).startsWith("11"));
    EXPECT_EQ(shown[0].texts.value(4).trimmed(), "20 Trip");
    EXPECT_EQ(shown[0].texts.value(5).trimmed(), "");
    EXPECT_EQ(layoutBytes("cdcalendar4"), styling);

    shown.clear();
    pick(*screen, 12);
    click(*screen, "previewBack");
    ASSERT_EQ(shown.size(), 1u);
    // A month without events still gets its page, with the first line empty.
    EXPECT_EQ(shown[0].texts.value(2).trimmed(), "");
}

TEST_F(CdCase, CreatePdfWritesTheMonthsCardAndBackOnTheCardsPaper)
{
    // A4 previews with cdcalendar3 but goes to PDF through cdcalendarpdf3; the back uses
    // cdcalendar4 for both.
    setCdMonth("Garden", 3, {{"it_style", "A4"}});
    setDayTexts("Garden", 3, {{9, "Seed swap"}});
    auto screen = open(3);
    click(*screen, "createPdf");
    const QString front = pdf("dmarchcd.Garden.Pdf");
    const QString back = pdf("dmarcdtxt.Garden.Pdf");
    ASSERT_TRUE(QFileInfo::exists(front));
    ASSERT_TRUE(QFileInfo::exists(back));
    for (const QString& file : {front, back}) {
        EXPECT_EQ(pdfPages(file), 1);
        EXPECT_EQ(pdfPageSize(file), kCardPage);
    }
    EXPECT_TRUE(pdfLayoutText(front).contains("LAYOUT cdcalendarpdf3"));
    EXPECT_TRUE(pdfLayoutText(front).contains("March 2026"));
    // The narrow day cell wraps the text.
    EXPECT_TRUE(pdfLayoutText(front).contains("Seed"));
    EXPECT_TRUE(pdfLayoutText(back).contains("LAYOUT cdcalendar4"));
    EXPECT_TRUE(pdfLayoutText(back).contains("9 Seed swap"));
    // Front and back are separate files, so the services are asked to show two.
    EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 2);
    // Pressed again, the same month's two files.
    EXPECT_EQ(screen->pickedMonth(), 3);
}

TEST_F(CdCase, FileNamesCarryTheProjectNameWithoutItsPadding)
{
    // Only the trailing blanks are dropped; the one inside the name stays in the file name.
    makeCdProject("My Cal   ", "January", 2025);
    open(6, "My Cal   ")->createPdf();
    EXPECT_TRUE(QFileInfo::exists(pdf("gjunecd.My Cal.Pdf")));
    EXPECT_TRUE(QFileInfo::exists(pdf("gjuncdtxt.My Cal.Pdf")));
}

TEST_F(CdCase, ANameThatWouldLeadOutOfThePdfFolderWritesNothing)
{
    // The name holds steps up and out of the PDF folder into the data folder, so both that folder
    // and the root above are searched for stray files.
    const QString name = "x\\..\\..\\data\\evil";
    makeCdProject(name, "January", 2025);
    open(6, name)->createPdf();
    EXPECT_TRUE(QDir(paths.dataDir()).entryList({"*.Pdf"}).isEmpty());
    EXPECT_TRUE(QDir(root).entryList({"*.Pdf"}).isEmpty());
    EXPECT_TRUE(services.shown(ui::Shown::Kind::File).isEmpty());
}

TEST_F(CdCase, ABackIsStillWrittenWhenTheFrontsFileCannotBeOpened)
{
    // A folder that bears the front's file name makes opening that file for writing fail.
    ASSERT_TRUE(QDir().mkpath(pdf("gjunecd.Garden.Pdf")));
    open(6)->createPdf();
    // The two files are written independently: the front's failure neither stops the back nor
    // brings up a message.
    EXPECT_TRUE(QFileInfo::exists(pdf("gjuncdtxt.Garden.Pdf")));
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

}  // namespace
}  // namespace orl::preview::test
