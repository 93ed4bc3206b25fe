// The shipped calendar layouts on the preview screens: every layout a
// screen runs prints only values the screen gives it (an unknown table,
// field or screen value is a fault the engine reports).

#include "previewfixture.h"

#include "preview/printannual.h"
#include "preview/printannual2.h"
#include "preview/printcdcase.h"
#include "preview/printwallcalendar.h"
#include "standinlayouts.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace orl::preview::test {
namespace {

class ShippedLayouts : public PreviewFixture {
protected:
    void SetUp() override
    {
        // A name that useShippedLayout refuses is collected rather than failing here, so a partly
        // shipped set still runs through the other tests.
        for (const QString& name : standInLayoutNames())
            if (!useShippedLayout(name))
                missing << name;
        // The skip needs every name to be missing. With even one shipped layout the tests run, and
        // the test below then fails with the list of the absent names.
        if (missing.size() == standInLayoutNames().size())
            GTEST_SKIP() << "no shipped calendar layouts in data/layouts";
    }

    template <typename ScreenType>
    static void expectNoFaults(ScreenType& screen)
    {
        // EXPECT lets a loop over codes go on after a failing one, and the joined messages show
        // what the engine reported.
        EXPECT_TRUE(screen.engine().problems().messages().isEmpty())
            << screen.engine().problems().messages().join("\n").toStdString();
    }

    QStringList missing;
};

TEST_F(ShippedLayouts, EveryLayoutTheScreensNameIsShipped)
{
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(ShippedLayouts, WallPagesOfEveryCode)
{
    makeWallProject("Garden", "September", 2025);
    const QStringList codes{"A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5"};
    // Months 1 to 11 take one code each, with codes[m - 1] turning month 1 into "A1" and month 11
    // into "B5". December keeps the style and dates pages that the new project gave it.
    for (int m = 1; m <= 11; ++m)
        setWallPage("Garden", m, {{"wl_style", codes[m - 1]}, {"wl_dstyle1", 1}, {"wl_dstyle2", 1}, {"wl_dstyle3", 1}});
    setDayTexts("Garden", 3, {{17, "Parade"}});
    auto screen = openScreen<printwallcalendar>({"Garden", "A1", "", "A1", 3, 2025, ""}, today);
    screen->setMode(printwallcalendar::Mode::AllMonths);
    screen->previewPhotoPage();
    screen->previewDatesPage();
    screen->setMode(printwallcalendar::Mode::OneMonth);
    screen->pickMonth(3);
    screen->createDatesPdf();
    screen->createCoverPdf();
    expectNoFaults(*screen);
    // The two all-months previews show 12 photo pages and 34 dates pages: three for each of
    // January to November and one for December, so two fewer than 12 * 3. The PDF calls add
    // nothing to `shown`.
    EXPECT_EQ(shown.size(), 12u + 12u * 3u - 2u);
    // March has all three dates styles set, and each one becomes a page of the same file.
    EXPECT_EQ(pdfPages(pdf("dmarzdates.Pdf")), 3);
    EXPECT_TRUE(QFileInfo::exists(pdf("acover.Pdf")));
}

TEST_F(ShippedLayouts, CdCardsOfEveryCodeAndTheirBacks)
{
    makeCdProject("Garden", "January", 2026);
    const QStringList codes{"A1", "A2", "A3", "A4", "A5", "A6"};
    for (int m = 1; m <= 6; ++m)
        setCdMonth("Garden", m, {{"it_style", codes[m - 1]}});
    auto screen = openScreen<printcdcase>({"Garden", "A1", 1, 2026, ""});
    screen->findChild<QAbstractButton*>("optAllMonths")->click();
    screen->previewCalendar();
    // Each pick writes a file for its month. The size check below reads only June's, the last one
    // written.
    for (int m = 1; m <= 6; ++m) {
        screen->pickMonth(m);
        screen->createPdf();
    }
    screen->previewBack();
    expectNoFaults(*screen);
    // The card page is 4.787 by 5.537 inches, and at 72 points to the inch that gives 344.664 by
    // 398.664.
    EXPECT_EQ(pdfPageSize(pdf("gjunecd.Garden.Pdf")), "344.664 x 398.664");
}

TEST_F(ShippedLayouts, BackCoverDesigns)
{
    makeWallProject("Garden", "January", 2025);
    for (const char* design : {"B", "C", "E", "F"}) {
        // Row 13 holds the back cover. A new screen is opened after each change of the design.
        setWallPage("Garden", 13, {{"backtemp", design}});
        auto screen = openScreen<printannual2>({"Garden"});
        screen->previewBackCover();
        screen->createPdf();
        expectNoFaults(*screen);
    }
    // One page per design: createPdf writes a file and leaves the recorded pages alone.
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(ShippedLayouts, AnnualCalendarsOfEveryCode)
{
    makeAnnualProject("Garden", 2026);
    for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4"}) {
        auto screen = openScreen<printannual>({"Garden", code, 2026, 0});
        screen->printCalendar();
        expectNoFaults(*screen);
        // Every code writes the same annual.Pdf, so the size must be read before the next pass. 11
        // by 17 inches are 792 by 1224 points.
        EXPECT_EQ(pdfPageSize(pdf("annual.Pdf")), "792 x 1224") << code;
    }
}

}  // namespace
}  // namespace orl::preview::test
