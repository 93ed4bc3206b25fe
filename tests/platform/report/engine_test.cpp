/*
 * Runs the report engine from layout file to page, PDF and preview window. A test writes a layout
 * into the sources folder of a temporary program tree, and the engine finds it by name and
 * evaluates its expressions over the session's open tables and the screen's values. The outcome is
 * judged by the page's items, by the collected problem messages, or by reading the finished PDF
 * back with command-line tools. The last test replaces the hand-made layouts with one made by the
 * layout build tool.
 */
#include "platform/report/reportengine.h"

#include "platform/paths/paths.h"
#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/previewwindow.h"
#include "platform/tables/session.h"

#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

using namespace test;

struct EngineFixture : ::testing::Test {
    // The program tree has to exist before the paths are taken from it, and the session needs
    // their search path, so the members are declared in the order dir, paths, session, engine.
    EngineFixture() : paths(dir.makeProgramTree()), session(paths.searchPath())
    {
        tables::Schema buffer;
        buffer.name = "phonenumbers";
        buffer.fields = {{"calname", tables::FieldType::Text, 30, 0},
                         {"sedit1", tables::FieldType::Memo, 10, 0}};
        tables::Session::create(paths.dataDir() + "/phonenumbers.dbf", buffer);
        // The table stays open in the session, and that is how a layout can name phonenumbers
        // without opening it.
        tables::Table& table = session.open("phonenumbers");
        table.appendValues({{"calname", "Garden"}, {"sedit1", "Planting day"}});
        // The stored picture path differs from the file written below in its letter case and its
        // slashes, so it is found only if it is resolved through the paths.
        screen.set("pickedmonth", "March").set("startyear", 2026).set("dimg1", "ProjectImages\\Garden_01Image01.png");
        writePicture(paths.projectImagesDir() + "/garden_01image01.png", QSize(20, 20), Qt::green);
        writePicture(paths.root() + "/outside.png", QSize(20, 20), Qt::green);
    }
    void writeSourcesLayout(const QString& name, std::vector<LayoutObject> objects)
    {
        writeLayout(layoutFilePath(paths.sourcesDir(), name), layoutOf(QSize(40000, 30000), std::move(objects), name));
    }
    // Holds only pointers to the fixture's session and screen, so a change made to either before a
    // run is seen by that run.
    RunSource source() { return {&session, &screen}; }

    orl::test::TempDir dir;
    paths::Paths paths;
    tables::Session session;
    MapScreen screen;
    ReportEngine engine{paths};
};

TEST_F(EngineFixture, RunsALayoutOfTheWorkingFolderOverTheScreensTablesAndValues)
{
    // Five objects but three printed items: the fourth object's path climbs above the root, and
    // the fifth names a file that does not exist.
    writeSourcesLayout("walldates1", {
        field(QRect(0, 0, 20000, 2000), "TRIM(SCREEN.pickedmonth)+' '+STR(SCREEN.startyear)"),
        field(QRect(0, 3000, 20000, 2000), "phonenumbers.SEDIT1"),
        picture(QRect(0, 6000, 5000, 5000), "SCREEN.dimg1", PictureScaling::Clip),
        picture(QRect(0, 12000, 5000, 5000), "'..\\..\\outside.png'", PictureScaling::Clip),
        picture(QRect(0, 18000, 5000, 5000), "'projectimages\\none.jpg'", PictureScaling::Clip),
    });
    // The layout was written as walldates1; its name is matched whatever the letter case.
    const auto page = engine.run("WallDates1", source());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size, QSize(40000, 30000));
    QStringList texts;
    QStringList pictures;
    // The items are held by their base type, so casts sort them into texts and pictures, keeping
    // the page's order within each kind.
    for (const auto& item : page->items) {
        if (auto* text = dynamic_cast<const TextItem*>(item.get()))
            texts << text->text();
        if (auto* picture = dynamic_cast<const PictureItem*>(item.get()))
            pictures << picture->file();
    }
    EXPECT_EQ(texts, (QStringList{"March 2026", "Planting day"}));
    // Found whatever the letter case; a path out of the tree or to no file prints nothing.
    EXPECT_EQ(pictures, QStringList{paths.projectImagesDir() + "/garden_01image01.png"});
    // A picture that prints nothing is not a fault, so no message is expected for the two left
    // out.
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();
}

TEST_F(EngineFixture, FaultsAreReportedOnceWithTheLayoutAndTheObject)
{
    writeSourcesLayout("card7", {
        field(QRect(0, 0, 20000, 2000), "CCARD.HEADERTEXT"),
        field(QRect(0, 3000, 20000, 2000), "PHONENUMBERS.SEDIT1"),
    });
    QStringList told;
    engine.problems().setSink([&](const QString& message) { told << message; });
    // Three rounds meet two faults each, six in all, yet the sink is told twice: a message already
    // reported is not repeated. A faulty object costs only itself, a missing layout the whole
    // page.
    for (int run = 0; run < 3; ++run) {
        const auto page = engine.run("card7", source());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->items.size(), 1u) << "the run goes on without the faulty object";
        EXPECT_FALSE(engine.run("nosuch", source()));
    }
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], "Layout \"card7\", object 2: no table \"CCARD\" is open (in \"CCARD.HEADERTEXT\")");
    EXPECT_TRUE(told[1].startsWith("Layout \"nosuch\": The layout file ")) << told[1].toStdString();
    EXPECT_TRUE(told[1].endsWith("nosuch.lay is missing"));
    // The list that the engine keeps holds the same messages in the same order as the sink
    // received them.
    EXPECT_EQ(engine.problems().messages(), told);
}

TEST_F(EngineFixture, RunsIntoAnOpenWriterAddAPageEach)
{
    writeSourcesLayout("annual", {field(QRect(0, 0, 30000, 3000), "PHONENUMBERS.SEDIT1")});
    PdfWriter writer;
    // Without an output file the run fails and adds nothing, so it does not count in the two pages
    // expected below.
    EXPECT_FALSE(engine.run("annual", source(), writer)) << "no file open yet";
    ASSERT_EQ(writer.setOutput(paths.pdfDir() + "/annual.Pdf"), 0);
    ASSERT_TRUE(engine.run("annual", source(), writer));
    ASSERT_TRUE(engine.run("annual", source(), writer));
    // A failed run between good ones leaves the writer usable and adds no page.
    EXPECT_FALSE(engine.run("nosuch", source(), writer));
    // The PDF must be finished before the outside tools can read it.
    ASSERT_TRUE(writer.finalise());
    EXPECT_EQ(pdfInfoLine(paths.pdfDir() + "/annual.Pdf", "Pages"), "2");
    EXPECT_TRUE(pdfText(paths.pdfDir() + "/annual.Pdf").contains("Planting day"));
}

TEST_F(EngineFixture, APreviewRunWaitsUntilTheUserClosesTheWindow)
{
    writeSourcesLayout("walldates2", {field(QRect(0, 0, 30000, 3000), "PHONENUMBERS.SEDIT1")});
    int shown = 0;
    // preview() does not return while its modal window is open, so the closing has to be queued
    // beforehand: the timer fires inside the window's own event loop. Without the reject() the
    // test would wait for ever.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = window->pageCount();
        window->reject();
    });
    EXPECT_TRUE(engine.preview("walldates2", source(), [](QPrinter&) { return false; }));
    EXPECT_EQ(shown, 1);
    // No timer is queued this time: a missing layout must fail before any window opens.
    EXPECT_FALSE(engine.preview("nosuch", source(), [](QPrinter&) { return false; }));
}

TEST_F(EngineFixture, TheRenderingLevelIsKeptAsTheScreensSetIt)
{
    EXPECT_EQ(engine.level(), ReportEngine::kCurrentLevel);
    engine.setLevel(ReportEngine::kCompatibleLevel);
    EXPECT_EQ(engine.level(), 80);
}

}  // namespace
}  // namespace orl::report

namespace orl::report {
namespace {

// A sample dates page, built by the build tool and run for March 2026.
TEST_F(EngineFixture, TheSampleDatesPagePrintsAMonth)
{
    // The tool has to succeed first, since the engine later looks for the sampledates layout that
    // it builds.
    const test::ProcessResult built = runTool(ORLENDA_LAYOUTS_TOOL,
        {QStringLiteral(ORLENDA_SOURCE_DIR) + "/tests/platform/report/samples", dir.file("built"), paths.sourcesDir()});
    ASSERT_EQ(built.exitCode, 0) << built.output.toStdString();

    tables::Schema days;
    days.name = "days";
    for (const char* d : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
        days.fields.push_back({d, tables::FieldType::Text, 5, 0});
    tables::Session::create(paths.dataDir() + "/days.dbf", days);
    session.open("days").appendValues({{"sun", "Sun"}, {"mon", "Mon"}, {"tue", "Tue"}, {"wed", "Wed"},
                                       {"thu", "Thu"}, {"fri", "Fri"}, {"sat", "Sat"}});
    tables::Schema buffer;
    buffer.name = "buffer";
    for (int n = 1; n <= 38; ++n)
        buffer.fields.push_back({QString("sedit%1").arg(n), tables::FieldType::Memo, 10, 0});
    tables::Session::create(paths.dataDir() + "/buffer.dbf", buffer);
    // The fixture's table gives up the name phonenumbers, and the buffer table is opened under it,
    // so expressions naming phonenumbers now read the day cells.
    session.close("phonenumbers");
    tables::Table& cells = session.open("buffer", "phonenumbers");
    // The table starts without rows; the replacements below need this one to write into.
    cells.append();
    // March 2026 begins on a Sunday: day d lies in cell d.
    cells.replace("sedit17", "St Patrick's\rDinner");
    cells.replace("sedit31", "Month end");
    screen.set("pickedmonth", "March").set("startyear", 2026);
    // Cells 32 to 38 get a blank instead of a number, which is why "32" must not appear in the
    // text. The loop also clears the dimg1 picture set by the fixture and leaves one in cell 17
    // only.
    for (int n = 1; n <= 38; ++n) {
        screen.set(QString("sday%1").arg(n), n <= 31 ? QVariant(n) : QVariant(" "));
        if (n <= 37)
            screen.set(QString("dimg%1").arg(n), n == 17 ? "ProjectImages\\Garden_01Image01.png" : "");
    }

    PdfWriter writer;
    const QString file = paths.pdfDir() + "/dmarzdates.Pdf";
    ASSERT_EQ(writer.setOutput(file), 0);
    ASSERT_TRUE(engine.run("sampledates", source(), writer));
    ASSERT_TRUE(writer.finalise());
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();

    // In inches, at 72 points each, the page is 11.29 by 8.79.
    EXPECT_EQ(pdfInfoLine(file, "Page size"), "812.88 x 632.88 pts");
    // The -layout option keeps words of one printed row on one line, so the patterns below can
    // demand a whole week in order with only white space between.
    const QString text = runTool("pdftotext", {"-layout", file, "-"}).output;
    EXPECT_TRUE(text.contains("March 2026")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Sun\\s+Mon\\s+Tue\\s+Wed\\s+Thu\\s+Fri\\s+Sat")));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\b")));
    // The two halves were stored with a carriage return between them and may print on separate
    // lines, so each is looked for by itself.
    EXPECT_TRUE(text.contains("St Patrick's"));
    EXPECT_TRUE(text.contains("Dinner"));
    EXPECT_TRUE(text.contains("Month end"));
    EXPECT_FALSE(text.contains("32"));
    // The day picture of cell 17 (third row, third column) is on the page.
    const QImage shown = renderPdfPage(file, 20);
    // Cell 17 is 2 * 7 + 3, so two columns and two rows lie before it. The grid starts at 0.4 by
    // 1.3 inches and spans 10.49 by 7.1, in 7 columns and 6 rows; at 20 pixels an inch the cell
    // begins near 68,73 and is about 30 by 24 pixels.
    const QRectF cell(20 * (0.4 + 2 * 10.49 / 7), 20 * (1.3 + 2 * 7.1 / 6), 20 * 10.49 / 7, 20 * 7.1 / 6);
    int green = 0;
    for (int y = int(cell.top()); y < int(cell.bottom()); ++y)
        for (int x = int(cell.left()); x < int(cell.right()); ++x)
            green += near(shown.pixelColor(x, y), Qt::green, 60) ? 1 : 0;
    // The cell has roughly 700 pixels; a small share is enough, as the picture need not fill it
    // and its edges may blend.
    EXPECT_GT(green, 20);
}

}  // namespace
}  // namespace orl::report
