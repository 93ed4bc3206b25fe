// The annual preview: the year's grids, the layout of the project's code
// restyled from its theme, and "annual.Pdf" on an 11 by 17 inch page.

#include "previewfixture.h"

#include "platform/report/layoutfile.h"
#include "preview/printannual.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>

namespace orl::preview::test {
namespace {

class Annual : public PreviewFixture {
protected:
    Annual()
    {
        makeAnnualProject("Garden", 2026);
        // The caption is what tells one project's printed page from another's in the tests below.
        setRow("cannualimages", "it_calname", "Garden", {}, 0, {{"it_caption", "Garden year"}});
    }

    // The last value handed over is a start month of July, passed by every test, so a grid that
    // followed it would not begin with January.
    std::unique_ptr<printannual> open(const QString& code, int year = 2026, const QString& project = "Garden")
    {
        return openScreen<printannual>({project, code, year, 7});
    }

    // The pen colour of the layout's field that prints `expr`.
    QColor penOf(const QString& layout, const QString& expr)
    {
        // The layout is read from disk on each call, so it shows the styling the last run wrote.
        // The first object with the expression wins, whatever its case.
        for (const report::LayoutObject& o :
             report::readLayout(report::layoutFilePath(paths.sourcesDir(), layout)).objects)
            if (o.expr.compare(expr, Qt::CaseInsensitive) == 0)
                return o.pen;
        // No such field gives an invalid colour, which equals none of the expected ones, so the
        // test fails rather than passing by chance.
        return {};
    }
};

TEST_F(Annual, PrintWritesTheYearOnAnElevenBySeventeenPage)
{
    // B1 is the seventh of the ten codes, hence annual7 below.
    auto screen = open("B1");
    screen->findChild<QAbstractButton*>("printButton")->click();
    const QString file = pdf("annual.Pdf");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(pdfPages(file), 1);
    // PDF sizes are in points, 72 to the inch: 11 x 72 = 792 and 17 x 72 = 1224.
    EXPECT_EQ(pdfPageSize(file), "792 x 1224");
    const QString text = pdfLayoutText(file);
    EXPECT_TRUE(text.contains("LAYOUT annual7"));
    EXPECT_TRUE(text.contains("Garden year"));
    EXPECT_TRUE(text.contains("2026"));
    EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 1);
    // The start month passed counts for nothing: the grids run from January.
    EXPECT_EQ(screen->month().value("jan", 5), QVariant(1));
}

TEST_F(Annual, ACodeOutsideTheTenWritesNothing)
{
    // An unknown code must not fall back to the first layout, as it does for wall photos, so
    // annual1 has to keep its bytes.
    const QByteArray styling = layoutBytes("annual1");
    open("C1")->printCalendar();
    EXPECT_FALSE(QFileInfo::exists(pdf("annual.Pdf")));
    EXPECT_EQ(layoutBytes("annual1"), styling);
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// The file name holds no project, so the second run replaces the first one's page instead of
// adding to it. Different captions show whose page is left.
TEST_F(Annual, TheLastProjectWrittenOwnsTheFile)
{
    makeAnnualProject("Orchard", 2030);
    setRow("cannualimages", "it_calname", "Orchard", {}, 0, {{"it_caption", "Orchard year"}});
    open("A3", 2026, "Garden")->printCalendar();
    open("A3", 2030, "Orchard")->printCalendar();
    const QString text = pdfLayoutText(pdf("annual.Pdf"));
    EXPECT_TRUE(text.contains("Orchard year"));
    EXPECT_FALSE(text.contains("Garden year"));
}

TEST_F(Annual, EventDaysTakeTheEventColourOnTheProjectsOwnLayout)
{
    // The event colour and the date colour differ in each channel, so a swapped or half-applied
    // theme shows.
    setTheme("Black Speckle", {{"aevntred", 250}, {"aevntgreen", 10}, {"aevntblue", 20},
                               {"adatpenr", 1}, {"adatpeng", 2}, {"adatpenb", 3}});
    // A day text of the project on January 8th 2026, a Thursday: cell 12.
    appendDayTexts("Garden", 1, {{8, "Party"}});
    // January 2026 has four blank cells before the 1st, so the 8th falls in cell 4 + 8 = 12. Cell
    // 13 is the 9th, which has no text and must keep the date colour.
    const std::pair<const char*, const char*> cases[] = {{"A2", "annual2"}, {"A1", "annual1"}, {"B2", "annual8"}};
    for (const auto& [code, layout] : cases) {
        open(code)->printCalendar();
        EXPECT_EQ(penOf(layout, "SCREEN.jan[12]"), QColor(250, 10, 20)) << code;
        EXPECT_EQ(penOf(layout, "SCREEN.jan[13]"), QColor(1, 2, 3)) << code;
    }
}

TEST_F(Annual, AnA1RunLeavesTheOtherLayoutsAlone)
{
    appendDayTexts("Garden", 1, {{8, "Party"}});
    // Taken after the day text is added, so a change in the bytes could only come from the A1 run.
    const QByteArray annual2 = layoutBytes("annual2");
    open("A1")->printCalendar();
    EXPECT_EQ(layoutBytes("annual2"), annual2);

    // Nor does it need them.
    ASSERT_TRUE(QFile::remove(report::layoutFilePath(paths.sourcesDir(), "annual2")));
    // The first run left a file behind; removing it makes the check below prove that the second
    // run wrote one.
    QFile::remove(pdf("annual.Pdf"));
    open("A1")->printCalendar();
    EXPECT_TRUE(QFileInfo::exists(pdf("annual.Pdf")));
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

TEST_F(Annual, B4HasNoPageCodeAndPrintsInTheDateColour)
{
    setTheme("Black Speckle", {{"aevntred", 250}, {"aevntgreen", 10}, {"aevntblue", 20},
                               {"adatpenr", 1}, {"adatpeng", 2}, {"adatpenb", 3}});
    // The same day text that turns cell 12 to the event colour in A1, A2 and B2 must leave it in
    // the date colour here.
    appendDayTexts("Garden", 1, {{8, "Party"}});
    open("B4")->printCalendar();
    EXPECT_TRUE(QFileInfo::exists(pdf("annual.Pdf")));
    EXPECT_EQ(penOf("annual10", "SCREEN.jan[12]"), QColor(1, 2, 3));
}

}  // namespace
}  // namespace orl::preview::test
