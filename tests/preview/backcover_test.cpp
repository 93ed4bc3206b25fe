// The back cover screen: the rear cover's design picks its layout, only the
// small calendar is restyled, and the file is "nbackcover.Pdf".

#include "previewfixture.h"

#include "preview/printannual2.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace orl::preview::test {
namespace {

class BackCover : public PreviewFixture {
protected:
    BackCover()
    {
        makeWallProject("Garden", "January", 2025);
        // One row feeds the three text designs: momwork the phone list, header1 the text page, and
        // the columns the three-column page. EachDesignRunsItsOwnLayout looks for one value of
        // each.
        setRow("days", "monday", "Monday", {}, 0,
               {{"momwork", "Mom 555-0101"}, {"header1", "Our Year"}, {"column0", "A long text"},
                {"column1", "Left"}, {"column2", "Middle"}, {"column3", "Right"}});
    }

    // Pages 1 to 12 are the months; the rear cover is kept as page 13 of the same table.
    void setRearCover(const QString& project, const QVariantMap& values) { setWallPage(project, 13, values); }

    // The default name is padded with blanks while the rows are stored under "Garden", so tests
    // that use it also rely on the screen ignoring the padding.
    std::unique_ptr<printannual2> open(const QString& project = " Garden ")
    {
        return openScreen<printannual2>({project});
    }

    // ASSERT_NE needs a function returning void, and it leaves only this helper. A missing button
    // thus fails the test without a null pointer being used.
    static void click(QWidget& screen, const char* name)
    {
        auto* button = screen.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

TEST_F(BackCover, EachDesignRunsItsOwnLayout)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"B", "phonedirectory", "Mom 555-0101"},
        {"E", "backcovertext", "Our Year"},
        {"F", "backcover3column", "Middle"},
    };
    for (const auto& [backtemp, layout, printed] : cases) {
        // Shown pages pile up across the cases, so the list is emptied for the count of one and
        // index 0 to mean this design.
        shown.clear();
        setRearCover("Garden", {{"backtemp", backtemp}});
        // Read before the screen runs, as the comparison is meant to catch a rewrite of the layout
        // file.
        const QByteArray styling = layoutBytes(layout);
        auto screen = open();
        click(*screen, "previewButton");
        ASSERT_EQ(shown.size(), 1u) << backtemp;
        EXPECT_EQ(shown[0].layout, layout);
        EXPECT_TRUE(shown[0].prints(printed)) << backtemp;
        // Printed in the styling their files hold.
        EXPECT_EQ(layoutBytes(layout), styling);
    }
}

TEST_F(BackCover, TheSmallCalendarShowsItsYearInTheRearCoversTheme)
{
    const QString photo = writePicture("Garden_13Image01.jpg");
    // The year comes from the rear cover's own row: 2026, although the project starts in 2025.
    setRearCover("Garden", {{"backtemp", "C"}, {"wl_bcyear", 2026}, {"wl_theme", "Black Speckle"},
                            {"wl_img1", photo}});
    setWallPage("Garden", 1, {{"wl_theme", "Tuxedo"}});
    const QByteArray before = layoutBytes("annualsmall");
    auto screen = open();
    click(*screen, "previewButton");
    ASSERT_EQ(shown.size(), 1u);
    const ShownPage& page = shown[0];
    EXPECT_EQ(page.layout, "annualsmall");
    EXPECT_TRUE(page.heading().endsWith("2026"));
    // January 1st 2026 is a Thursday, in cell 5; December 31st 2026 in cell 33.
    EXPECT_EQ(page.texts.value(2 + 4), "1");
    // December's cells start 38 texts after January's first one at index 2, so cell 33 is at 2 +
    // 38 + 32 = 72. December 1st 2026 is a Tuesday in cell 3, which puts the 31st in cell 33.
    EXPECT_EQ(page.texts.value(2 + 38 + 32), "31");
    ASSERT_EQ(page.pictures.size(), 1);
    EXPECT_TRUE(page.pictures[0].endsWith("Garden_13Image01.jpg"));
    // Unlike the three text designs, this layout is rewritten on disk with the theme.
    EXPECT_NE(layoutBytes("annualsmall"), before);
}

TEST_F(BackCover, NoDesignShowsNothingAndWritesNoFile)
{
    // The list is not cleared between rounds because it has to stay empty throughout. A letter
    // without a layout and an empty design are treated alike: no page, no file and no message.
    for (const char* backtemp : {"A", "A1", ""}) {
        setRearCover("Garden", {{"backtemp", backtemp}});
        auto screen = open();
        click(*screen, "previewButton");
        click(*screen, "pdfButton");
        EXPECT_TRUE(shown.empty()) << backtemp;
        EXPECT_FALSE(QFileInfo::exists(pdf("nbackcover.Pdf"))) << backtemp;
    }
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

TEST_F(BackCover, TheLastProjectWrittenOwnsTheFile)
{
    makeWallProject("Orchard", "January", 2025);
    setRearCover("Garden", {{"backtemp", "C"}, {"wl_bcyear", 2026}});
    setRearCover("Orchard", {{"backtemp", "C"}, {"wl_bcyear", 2031}});
    open("Garden")->createPdf();
    // Checked before the second project runs, because both write to the same file name.
    EXPECT_TRUE(pdfLayoutText(pdf("nbackcover.Pdf")).contains("2026"));
    open("Orchard")->createPdf();
    const QString file = pdf("nbackcover.Pdf");
    EXPECT_EQ(pdfPages(file), 1);
    // In points again: 812.88 / 72 = 11.29 inches wide and 632.88 / 72 = 8.79 inches high.
    EXPECT_EQ(pdfPageSize(file), "812.88 x 632.88");
    EXPECT_TRUE(pdfLayoutText(file).contains("2031"));
    EXPECT_FALSE(pdfLayoutText(file).contains("2026"));
}

}  // namespace
}  // namespace orl::preview::test
