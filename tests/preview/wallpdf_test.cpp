// The wall preview's PDF files: their names, pages, sizes and text, read
// back with poppler.

#include "previewfixture.h"

#include "platform/imaging/fixtures.h"

#include "preview/printwallcalendar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>

namespace orl::preview::test {
namespace {

// 11.29 by 8.79 inches, the stand-in wall layouts' page.
const QString kWallPage = "812.88 x 632.88";

// Every test starts with a project "Garden" that begins in September 2025. The tests make files
// through the screen's buttons or its methods and then read them back from the PDF folder.
class WallPdf : public PreviewFixture {
protected:
    WallPdf() { makeProject("Garden"); }

    void makeProject(const QString& name)
    {
        makeWallProject(name, "September", 2025);
        // The caption carries both the project and the page number, so text found in a PDF shows
        // whose row was printed. Page 0 is the front cover and 13 the rear one.
        for (int page = 0; page <= 13; ++page)
            setWallPage(name, page, {{"wl_caption", QStringLiteral("%1 caption %2").arg(name).arg(page)}});
    }

    // The year is fixed at the project's start year. Any move into 2026 seen in a test is
    // therefore the screen's own work.
    std::unique_ptr<printwallcalendar> open(const QString& project, int month)
    {
        return openScreen<printwallcalendar>({project, "A1", "", "A1", month, 2025, ""}, today);
    }

    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QAbstractButton*>(name);
        // ASSERT leaves only this helper, which keeps a missing button from being pressed; the
        // calling test carries on with the failure recorded.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Lists the files handed to the system's viewer, in order and without their folder. Comparing
    // the whole list also shows that nothing was opened twice.
    QStringList openedInViewer() const
    {
        QStringList files;
        for (const ui::Shown& s : services.shown(ui::Shown::Kind::File))
            files << QFileInfo(s.text).fileName();
        return files;
    }
};

TEST_F(WallPdf, DatesPageOfAMonthBeforeTheStartCarriesTheNextYear)
{
    setDayTexts("Garden", 2, {{14, "Valentine dinner"}});
    // February comes before the September start, so the page belongs to 2026. The first entry
    // falls in that month, while the second has the right month in the wrong year and must stay
    // out.
    addDateSetEntry(QDate(2026, 2, 20), "Team trip");
    addDateSetEntry(QDate(2025, 2, 21), "Last year");
    auto screen = open("Garden", 2);
    click(*screen, "datesPdf");
    const QString file = pdf("cfebzdates.Pdf");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(pdfPages(file), 1);
    EXPECT_EQ(pdfPageSize(file), kWallPage);
    const QString text = pdfLayoutText(file);
    EXPECT_TRUE(text.contains("LAYOUT walldates1"));
    EXPECT_TRUE(text.contains("February 2026"));
    EXPECT_TRUE(text.contains("28"));
    // February 2026 has 28 days. This check searches the whole page, so no text added to this test
    // may contain "29".
    EXPECT_FALSE(text.contains("29"));
    EXPECT_TRUE(text.contains("Valentine dinner"));
    EXPECT_TRUE(text.contains("Team trip"));
    EXPECT_FALSE(text.contains("Last year"));
    EXPECT_EQ(openedInViewer(), QStringList{"cfebzdates.Pdf"});
}

TEST_F(WallPdf, ADatesFileHoldsOnePageForEachChosenLayout)
{
    // The first style is off and the other two are on, so the file should hold two pages, starting
    // with walldates2.
    setWallPage("Garden", 12, {{"wl_dstyle1", 0}, {"wl_dstyle2", 1}, {"wl_dstyle3", 1}});
    setDayTexts("Garden", 12, {{24, "Christmas Eve dinner"}});
    auto screen = open("Garden", 12);
    click(*screen, "datesPdf");
    const QString file = pdf("mdeczdates.Pdf");
    ASSERT_EQ(pdfPages(file), 2);
    const QString text = pdfLayoutText(file);
    const int second = text.indexOf("LAYOUT walldates2");
    const int third = text.indexOf("LAYOUT walldates3");
    // indexOf gives -1 for an absent text, so this line proves that the second layout ran before
    // the next one compares positions.
    EXPECT_GE(second, 0);
    EXPECT_GT(third, second);
    EXPECT_FALSE(text.contains("LAYOUT walldates1"));
    // A count of 2 means that both pages got the heading and the day text. December is not before
    // the start month and stays in 2025.
    EXPECT_EQ(text.count("December 2025"), 2);
    EXPECT_EQ(text.count("Christmas Eve dinner"), 2);
    EXPECT_TRUE(text.contains("31"));
}

TEST_F(WallPdf, PhotoAndCoverFilesByTheirFixedNames)
{
    const QString photo = writePicture("Garden_02Image01.jpg");
    setWallPage("Garden", 2, {{"wl_img1", photo}, {"wl_style", "A2"}});
    auto screen = open("Garden", 2);
    click(*screen, "photoPdf");
    const QString file = pdf("cfebimage.Pdf");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(pdfPageSize(file), kWallPage);
    // Style "A2" is printed by wallcalendar7; the number in the code is not the number of the
    // layout.
    EXPECT_TRUE(pdfLayoutText(file).contains("LAYOUT wallcalendar7"));
    EXPECT_TRUE(pdfLayoutText(file).contains("Garden caption 2"));

    // The cover's file is named for no month, whichever is picked.
    click(*screen, "optCover");
    click(*screen, "coverPdf");
    const QString cover = pdf("acover.Pdf");
    ASSERT_TRUE(QFileInfo::exists(cover));
    EXPECT_TRUE(pdfLayoutText(cover).contains("Garden caption 0"));
    // The caption comes from the cover's row 0, but the heading still uses the picked month. It
    // says 2025 where February's dates page says 2026, because the cover run does not move the
    // year.
    EXPECT_TRUE(pdfLayoutText(cover).contains("February 2025"));
    EXPECT_EQ(openedInViewer(), (QStringList{"cfebimage.Pdf", "acover.Pdf"}));
}

TEST_F(WallPdf, ADamagedPhotoIsToldByNameOnceEachTimeAFileIsMade)
{
    // A whole JPEG is written first and then cut short in place. The row keeps a valid stored path
    // to a file that exists but cannot be fully decoded.
    const QString photo = writePicture("Garden_02Image01.jpg");
    const QString file = paths.projectImagesDir() + "/Garden_02Image01.jpg";
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    source.close();
    ASSERT_TRUE(orl::test::writeFile(file, orl::test::jpegIn(orl::test::JpegState::Truncated, whole)));
    setWallPage("Garden", 2, {{"wl_img1", photo}, {"wl_style", "A2"}});
    auto screen = open("Garden", 2);
    // The list of messages must grow by exactly one with each press: the second run tells the user
    // again, and neither run tells it twice.
    for (int press = 1; press <= 2; ++press) {
        click(*screen, "photoPdf");
        ASSERT_EQ(services.messageTexts().size(), press);
        EXPECT_TRUE(services.messageTexts().last().contains("Garden_02Image01.jpg\" is damaged"))
            << services.messageTexts().last().toStdString();
        EXPECT_EQ(services.messageTexts().last().count("is damaged"), 1);
    }
    EXPECT_TRUE(pdfLayoutText(pdf("cfebimage.Pdf")).contains("Garden caption 2")) << "the rest of the page is made";
}

// File names carry the month but not the project, so both July photo pages go to the same file and
// the second replaces the first. Each screen here is a temporary that is gone before the next one
// opens.
TEST_F(WallPdf, TheLastProjectWrittenOwnsTheFile)
{
    makeProject("Orchard");
    open("Garden", 7)->createPhotoPdf();
    open("Orchard", 7)->createPhotoPdf();
    const QString text = pdfLayoutText(pdf("hjulimage.Pdf"));
    EXPECT_TRUE(text.contains("Orchard caption 7"));
    EXPECT_FALSE(text.contains("Garden caption 7"));
}

// An all-months run leaves the picked month past December, and the next one-month run then starts
// at January. The August the screen was opened with is not restored.
TEST_F(WallPdf, AfterAllMonthsTheNextFileIsJanuarys)
{
    auto screen = open("Garden", 8);
    click(*screen, "optAllMonths");
    click(*screen, "photoPreview");
    click(*screen, "optOneMonth");
    click(*screen, "photoPdf");
    EXPECT_TRUE(QFileInfo::exists(pdf("bjanimage.Pdf")));
    EXPECT_FALSE(QFileInfo::exists(pdf("iaugimage.Pdf")));
}

TEST_F(WallPdf, AFileThatCannotBeOpenedRunsNothingAndSaysNothing)
{
    // A folder where the file would go: the writer cannot open it.
    ASSERT_TRUE(QDir().mkpath(pdf("gjunimage.Pdf")));
    // A run restyles its layout file on disk, so unchanged bytes afterwards prove that the layout
    // was not even prepared.
    const QByteArray layout = layoutBytes("wallcalendar1");
    auto screen = open("Garden", 6);
    click(*screen, "photoPdf");
    EXPECT_TRUE(QFileInfo(pdf("gjunimage.Pdf")).isDir());
    EXPECT_EQ(layoutBytes("wallcalendar1"), layout);
    EXPECT_TRUE(services.messageTexts().isEmpty());
    EXPECT_TRUE(openedInViewer().isEmpty());
}

// A new project has only the first dates style on, so switching that one off leaves the month with
// no dates page. Neither an empty file nor a call to the viewer may follow.
TEST_F(WallPdf, AMonthWithoutDatesPagesWritesNoFile)
{
    setWallPage("Garden", 4, {{"wl_dstyle1", 0}});
    open("Garden", 4)->createDatesPdf();
    EXPECT_FALSE(QFileInfo::exists(pdf("eaprzdates.Pdf")));
    EXPECT_TRUE(openedInViewer().isEmpty());
}

TEST_F(WallPdf, TheShippedLayoutsRunWithEveryValueTheyPrint)
{
    const QStringList names{"walldates1", "walldates2", "walldates3", "wallcalendar1", "wallcalendar7"};
    QStringList shipped;
    for (const QString& name : names)
        if (useShippedLayout(name))
            shipped << name;
    if (shipped.isEmpty())
        GTEST_SKIP() << "no shipped wall layouts in data/layouts";
    setWallPage("Garden", 3, {{"wl_dstyle1", 1}, {"wl_dstyle2", 1}, {"wl_dstyle3", 1}});
    setDayTexts("Garden", 3, {{17, "St Patrick parade"}});
    auto screen = open("Garden", 3);
    screen->createDatesPdf();
    screen->createPhotoPdf();
    EXPECT_TRUE(screen->engine().problems().messages().isEmpty())
        << screen->engine().problems().messages().join("\n").toStdString();
    if (shipped.contains("walldates1"))
        EXPECT_TRUE(pdfLayoutText(pdf("dmarzdates.Pdf")).contains("St Patrick parade"));
}

}  // namespace
}  // namespace orl::preview::test
