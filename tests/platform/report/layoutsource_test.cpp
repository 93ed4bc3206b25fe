/*
 * Feeds small layout descriptions to the parser and checks the objects, settings and error
 * messages that come out. Lengths become ten-thousandths of an inch, percentages are taken from
 * the page or from the surrounding grid cell, and the contents of a grid are repeated for its
 * cells with the names in braces filled in. The result is one flat list in source order, which
 * toLayout() turns into a Layout. The later tests work on files: shared includes, a sample page,
 * and the build tool that writes .lay files from descriptions.
 */
#include "platform/report/layoutsource.h"

#include "platform/report/layoutfile.h"

#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

using namespace test;

// Passes no folder, so an include statement is refused here. The name becomes the "sample.layout:"
// in front of the error messages.
LayoutDescription parse(const QString& text) { return parseLayoutDescription(text, "sample"); }

// Returns pointers into d.objects in source order, so d has to stay alive and unchanged while they
// are in use. Passing a temporary description would leave them dangling.
std::vector<const SourceObject*> withExpr(const LayoutDescription& d, const QString& prefix)
{
    std::vector<const SourceObject*> found;
    for (const auto& o : d.objects)
        if (o.object.expr.startsWith(prefix))
            found.push_back(&o);
    return found;
}

TEST(LayoutSource, ObjectsTakeTheirKindGeometryAndSettings)
{
    // The comment behind the field statement contains an apostrophe. It has to be cut off before
    // quotes are paired, or the line would fail as a quoted value that is not closed.
    const LayoutDescription d = parse(R"(
# a comment line
page 7.05in 5.05in
style title font=Tahoma size=14 style=bold color=10,20,30
field 0.5in 10% 50% 1in use=title size=16 align=centre wrap name=title expr=CCARD.HEADERTEXT   # overrides the style's size
label 0 0 100 200 text="Happy Birthday" style=2
rect 0 0 100% 100% role=9 filled fill=1,2,3 color=4,5,6 pen=2.5 curve=30 comment="MESSAGEBOX here"
line 0 1in 7.05in 0 pen=1 offset=1
picture 1in 1in 2in 3in expr=CCARD.IT_IMG2 slot=2 scale=keep
picture 3in 1in 3in 2in expr=CCARD.IT_IMG1 slot=1
)");
    EXPECT_EQ(d.name, "sample");
    EXPECT_EQ(d.pageSize, QSize(70500, 50500));
    ASSERT_EQ(d.objects.size(), 6u);

    const LayoutObject& title = d.objects[0].object;
    EXPECT_EQ(title.kind, int(ObjectKind::Field));
    // The page is 70500 by 50500 units: 10% of the height gives the top edge 5050, and 50% of the
    // width gives 35250.
    EXPECT_EQ(title.geometry, QRect(5000, 5050, 35250, 10000));
    EXPECT_EQ(title.fontFace, "Tahoma");
    EXPECT_DOUBLE_EQ(title.fontSize, 16);
    EXPECT_EQ(title.fontStyle, 1);
    EXPECT_EQ(title.pen, QColor(10, 20, 30));
    EXPECT_EQ(title.alignment, Alignment::Centre);
    EXPECT_TRUE(title.wordWrap);
    // Names are found in any letter case, and the result is the object in the list itself, not a
    // copy.
    EXPECT_EQ(d.named("TITLE"), &d.objects[0]);

    const LayoutObject& text = d.objects[1].object;
    EXPECT_EQ(text.kind, int(ObjectKind::Label));
    EXPECT_EQ(text.expr, "Happy Birthday");
    // The label names no font and gets Arial. Its style is given as the number 2, where the style
    // line above uses the word bold, which reads as 1.
    EXPECT_EQ(text.fontFace, "Arial");
    EXPECT_EQ(text.fontStyle, 2);

    const LayoutObject& frame = d.objects[2].object;
    EXPECT_EQ(frame.kind, int(ObjectKind::Rectangle));
    EXPECT_EQ(frame.code, 9);
    EXPECT_TRUE(frame.filled);
    EXPECT_EQ(frame.fill, QColor(1, 2, 3));
    EXPECT_EQ(frame.pen, QColor(4, 5, 6));
    EXPECT_DOUBLE_EQ(frame.penSize, 2.5);
    EXPECT_EQ(frame.curvature, 30);
    EXPECT_EQ(frame.comment, "MESSAGEBOX here");

    EXPECT_EQ(d.objects[3].object.kind, int(ObjectKind::Line));
    EXPECT_EQ(d.objects[3].object.offset, 1);

    // pictureSlots() orders by slot number and not by source: slot 1 is written last but comes
    // first. The orientation follows from the frame, 3in by 2in being landscape and 2in by 3in
    // portrait.
    const auto pictures = d.pictureSlots();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->object.expr, "CCARD.IT_IMG1");
    EXPECT_EQ(pictures[0]->orientation, Orientation::Landscape);
    EXPECT_EQ(pictures[1]->slot, 2);
    EXPECT_EQ(pictures[1]->object.code, 2);
    EXPECT_EQ(pictures[1]->orientation, Orientation::Portrait);
    EXPECT_EQ(pictures[1]->object.scaling, PictureScaling::KeepProportions);

    const Layout layout = d.toLayout();
    EXPECT_EQ(layout.objects.size(), 6u);
    // Object rows start at 2 because the page takes row 1.
    EXPECT_EQ(layout.objects[0].row, 2);
}

// Seven columns and six rows on 7in by 6in give square cells of 10000 units, numbered from 1 along
// each row. cells=38 stops the repetition early, so the last four of the 42 places stay empty.
TEST(LayoutSource, GridsRepeatTheirContentsInEveryCell)
{
    const LayoutDescription d = parse(R"(
page 10in 10in
grid 1in 1in 7in 6in cols=7 rows=6 cells=38 lines linepen=2
  field 0 0 50% 20% expr=SCREEN.sday{n}
  picture 50% 50% 50% 50% expr=SCREEN.dimg{n} only=1-37
end
grid 0 0 7in 1in cols=7 values=SUN,MON,TUE,WED,THU,FRI,SAT
  field 0 0 100% 100% expr=DAYS.{value}
end
)");
    const auto days = withExpr(d, "SCREEN.sday");
    ASSERT_EQ(days.size(), 38u);
    EXPECT_EQ(days[0]->object.expr, "SCREEN.sday1");
    EXPECT_EQ(days[0]->object.geometry, QRect(10000, 10000, 5000, 2000));
    EXPECT_EQ(days[7]->object.expr, "SCREEN.sday8");  // the first cell of the second row
    EXPECT_EQ(days[7]->object.geometry.topLeft(), QPoint(10000, 20000));
    // Cell 38 is 5 * 7 + 3. From the grid's corner at 10000 it lies two cells to the right, at
    // 30000, and five cells down, at 60000.
    EXPECT_EQ(days[37]->object.geometry.topLeft(), QPoint(30000, 60000));  // row 6, column 3
    // only=1-37 leaves the picture out of cell 38, although the day field is still made there.
    EXPECT_EQ(withExpr(d, "SCREEN.dimg").size(), 37u);
    EXPECT_EQ(withExpr(d, "SCREEN.dimg").back()->object.expr, "SCREEN.dimg37");

    int lines = 0;
    for (const auto& o : d.objects)
        if (o.object.kind == int(ObjectKind::Line)) {
            ++lines;
            EXPECT_DOUBLE_EQ(o.object.penSize, 2);
        }
    // Neighbouring cells share their lines in a grid without showif: 7 across for six rows and 8
    // down for seven columns.
    EXPECT_EQ(lines, 7 + 8);

    const auto weekdays = withExpr(d, "DAYS.");
    ASSERT_EQ(weekdays.size(), 7u);
    EXPECT_EQ(weekdays[0]->object.expr, "DAYS.SUN");
    EXPECT_EQ(weekdays[6]->object.expr, "DAYS.SAT");
    EXPECT_EQ(weekdays[6]->object.geometry, QRect(60000, 0, 10000, 10000));
}

// A grid whose cells show only while their day is not blank: every object
// of a cell, and its own frame, carry the cell's condition.
TEST(LayoutSource, AGridsShowifGoesToEveryObjectOfEachCell)
{
    const LayoutDescription d = parse(R"(
page 11.29in 8.79in bleed=0.145in
grid 1in 1in 7in 6in cols=7 rows=6 cells=38 lines showif=SCREEN.sday{n}
  rect 0 0 100% 100% filled
  field 0 0 50% 20% expr=SCREEN.sday{n} valign=middle minsize=7 grow=1.25 fit=days
  field 0 50% 100% 50% expr=PHONENUMBERS.SEDIT{n} showif=PHONENUMBERS.SEDIT{n}
end
)");
    // 0.145in at 10000 units to the inch, carried over into the Layout as well.
    EXPECT_EQ(d.bleed, 1450);
    EXPECT_EQ(d.toLayout().bleed, 1450);
    const auto days = withExpr(d, "SCREEN.sday");
    ASSERT_EQ(days.size(), 38u);
    EXPECT_EQ(days[36]->object.showIf, "SCREEN.sday37");
    EXPECT_EQ(days[0]->object.verticalAlignment, VerticalAlignment::Middle);
    EXPECT_DOUBLE_EQ(days[0]->object.minFontSize, 7);
    EXPECT_DOUBLE_EQ(days[0]->object.sizeScale, 1.25);
    EXPECT_EQ(days[0]->object.fitGroup, "days");
    // Index 4 is cell 5, since the list counts from 0 and {n} from 1.
    EXPECT_EQ(withExpr(d, "PHONENUMBERS.SEDIT")[4]->object.showIf, "PHONENUMBERS.SEDIT5") << "its own wins";

    std::map<QString, int> framesOf;
    for (const auto& o : d.objects) {
        EXPECT_FALSE(o.object.showIf.isEmpty()) << "every object of the grid belongs to a cell";
        if (o.object.kind == int(ObjectKind::Line))
            ++framesOf[o.object.showIf];
    }
    // A line shared by two cells could not vanish with just one of them, so under showif each cell
    // brings four lines of its own, 152 in all instead of the shared 15.
    EXPECT_EQ(framesOf.size(), 38u);
    EXPECT_EQ(framesOf["SCREEN.sday38"], 4);
    // Cell 38 sits in row 6, column 3: its frame lies on that row's edges.
    QRect cell38;
    // A line has no width or no height. Each one is grown by a unit so that it has an area when
    // the rectangles are united, and the comparison takes that unit off again.
    for (const auto& o : d.objects)
        if (o.object.kind == int(ObjectKind::Line) && o.object.showIf == "SCREEN.sday38")
            cell38 |= o.object.geometry.normalized().adjusted(0, 0, 1, 1);
    EXPECT_EQ(cell38.adjusted(0, 0, -1, -1), QRect(30000, 60000, 10000, 10000));
}

// A plain {n} belongs to the innermost grid, while {month.value} reaches the outer one through its
// name=. {row} and {col} give the place of a cell and count from 1.
TEST(LayoutSource, NestedGridsReachTheCellsAroundThem)
{
    const LayoutDescription d = parse(R"(
page 11in 17in
grid 0 0 9in 12in cols=3 rows=4 name=month values=jan,feb,march,april,may,june,july,aug,sep,oct,nov,dec
  grid 0 0 100% 100% cols=7 rows=6 cells=38
    field 0 0 100% 100% expr=SCREEN.{month.value}[{n}]
  end
end
grid 0 13in 7in 1in cols=7 rows=6 cells=42 name=next
  field 0 0 100% 100% expr=SCREEN.nmw{row}s{col}
end
)");
    const auto cells = withExpr(d, "SCREEN.");
    // Twelve months of 38 days and the 42 cells of the last grid make 498. A month is finished
    // before the next begins, so index 38 * 2 + 4 is day 5 of the third month.
    ASSERT_EQ(cells.size(), 12u * 38 + 42);
    EXPECT_EQ(cells[0]->object.expr, "SCREEN.jan[1]");
    EXPECT_EQ(cells[38 * 2 + 4]->object.expr, "SCREEN.march[5]");
    EXPECT_EQ(cells[38 * 12 - 1]->object.expr, "SCREEN.dec[38]");
    // March is the third month of the first row of months.
    EXPECT_EQ(cells[38 * 2]->object.geometry.topLeft(), QPoint(60000, 0));
    // Index 9 behind the months is the tenth cell, which in seven columns is row 2, column 3.
    EXPECT_EQ(cells[12 * 38 + 9]->object.expr, "SCREEN.nmw2s3");
}

// The include is looked up in the folder of the layout that names it, and the layout takes its
// name from its own file, card7.layout giving card7.
TEST(LayoutSource, IncludedStylesAreSharedBetweenLayouts)
{
    orl::test::TempDir dir;
    QFile styles(dir.file("cards.inc"));
    ASSERT_TRUE(styles.open(QIODevice::WriteOnly));
    styles.write("style message font=Tahoma size=9\n");
    styles.close();
    QFile card(dir.file("card7.layout"));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write("page 7.05in 5.05in\ninclude cards.inc\nfield 0 0 1in 1in use=message expr=CCARD.MESSAGETEX\n");
    // Both files have to be closed, and so flushed, before the parser opens them by name.
    card.close();
    const LayoutDescription d = readLayoutDescription(dir.file("card7.layout"));
    EXPECT_EQ(d.name, "card7");
    ASSERT_EQ(d.objects.size(), 1u);
    EXPECT_EQ(d.objects[0].object.fontFace, "Tahoma");
}

// A missing page line belongs to no line and is reported with the file name alone; a grid without
// its end is reported at the line where the grid starts. Limits follow from the other settings:
// cols=2 without rows makes two cells, so cells=3 is refused, and a bleed of 0.5in on both sides
// of a 1in page leaves nothing inside. Expressions are parsed here as well, so a missing bracket
// is found before anything is printed.
TEST(LayoutSource, MistakesAreReportedWithTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"field 0 0 1in 1in expr=A.B", "sample.layout: the layout has no \"page\" line"},
        {"page 1in 1in\npage 1in 1in", "sample.layout:2: a second \"page\" line"},
        {"page 1in 1in\nbox 0 0 1 1", "sample.layout:2: unknown statement \"box\""},
        {"page 1in 1in\nrect 0 0 1in", "sample.layout:2: \"rect\" needs 4 values"},
        {"page 1in 1in\nrect 0 0 1.5 1in", "sample.layout:2: \"1.5\" is no length"},
        {"page 1in 1in\nrect 0 0 1in 1in size=3", "sample.layout:2: \"rect\" has no setting \"size\""},
        {"page 1in 1in\nrect 0 0 1in 1in fill=300,0,0", "sample.layout:2: fill must be red,green,blue"},
        {"page 1in 1in\nfield 0 0 1in 1in", "sample.layout:2: \"field\" needs expr="},
        {"page 1in 1in\nfield 0 0 1in 1in expr='TRIM(A.B'", "sample.layout:2: the expression \"TRIM(A.B\" is wrong"},
        {"page 1in 1in\nlabel 0 0 1in 1in", "sample.layout:2: a label needs text="},
        {"page 1in 1in\nlabel 0 0 1in 1in text=a style=heavy", "sample.layout:2: style is one of"},
        {"page 1in 1in\nlabel 0 0 1in 1in text=\"open", "sample.layout:2: a quoted value is not closed"},
        {"page 1in 1in\nlabel 0 0 1in 1in text=a use=none", "sample.layout:2: no style \"none\""},
        {"page 1in 1in\nlabel 0 0 1in 1in text=a wrap=yes", "sample.layout:2: \"wrap\" takes no value"},
        {"page 1in 1in\ngrid 0 0 1in 1in cols=2\nfield 0 0 1 1 expr=A.B{m}\nend", "sample.layout:3: {m} means nothing here"},
        {"page 1in 1in\ngrid 0 0 1in 1in cols=2\nlabel 0 0 1 1 text=a", "sample.layout:2: this grid has no \"end\""},
        {"page 1in 1in\nend", "sample.layout:2: \"end\" without a grid"},
        {"page 1in 1in\ngrid 0 0 1in 1in cols=2 cells=3\nend", "sample.layout:2: cells must be a whole number from 1 to 2"},
        {"page 1in 1in\ngrid 0 0 1in 1in\npage 1in 1in\nend", "sample.layout:3: \"page\" cannot stand inside a grid"},
        {"page 1in 1in\ninclude other.inc", "sample.layout:2: include is not possible here"},
        {"rect 0 0 100% 1in\npage 1in 1in", "sample.layout:1: objects with %-lengths must come after"},
        {"page 1in 1in bleed=0.5in", "sample.layout:1: the bleed must leave a page inside it"},
        {"page 1in 1in trim=0.1in", "sample.layout:1: \"page\" takes only bleed=<length>"},
        {"page 1in 1in\nlabel 0 0 1in 1in text=a valign=centre", "sample.layout:2: valign is one of"},
        {"page 1in 1in\nlabel 0 0 1in 1in text=a minsize=0", "sample.layout:2: minsize must be a number"},
        {"page 1in 1in\nrect 0 0 1in 1in showif='TRIM(A.B'", "sample.layout:2: the expression \"TRIM(A.B\" of showif= is wrong"},
        {"page 1in 1in\ngrid 0 0 1in 1in showif=A.B{m}\nend", "sample.layout:2: {m} means nothing here"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const LayoutSourceError& e) {
            // Comparing the start of the message fixes the file name and line number exactly,
            // while the wording behind the listed part may change.
            EXPECT_TRUE(QString(e.what()).startsWith(message)) << text << "\n gave: " << e.what();
        }
    }
}

// A parent folder, an absolute path and a name that begins with a dot are all refused with the
// same message. A folder is passed this time, because without one the include would already fail
// for that reason.
TEST(LayoutSource, IncludeStaysInItsFolder)
{
    orl::test::TempDir dir;
    for (const char* name : {"../secret.inc", "/etc/passwd", ".hidden"}) {
        try {
            parseLayoutDescription(QString("page 1in 1in\ninclude %1").arg(name), "x", dir.path());
            ADD_FAILURE() << name;
        } catch (const LayoutSourceError& e) {
            EXPECT_TRUE(QString(e.what()).contains("include names a file of this folder")) << e.what();
        }
    }
}

// Parses a whole page from the source tree, which the build passes in as ORLENDA_SOURCE_DIR. The
// checks cover what the small examples cannot: that the numbers of days and texts run in step, and
// that the parts fit together on one page.
TEST(LayoutSource, TheSampleDatesPagePrintsTheMonthGridAndDayTexts)
{
    const LayoutDescription d =
        readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR) + "/tests/platform/report/samples/sampledates.layout");
    EXPECT_EQ(d.pageSize, QSize(112900, 87900));
    const auto days = withExpr(d, "SCREEN.sday");
    const auto texts = withExpr(d, "PHONENUMBERS.SEDIT");
    ASSERT_EQ(days.size(), 38u);
    ASSERT_EQ(texts.size(), 38u);
    // Day n and text n must come from the same cell, so both lists are walked together. Their
    // frames may not overlap, or the day number would be printed into the text.
    for (int n = 1; n <= 38; ++n) {
        EXPECT_EQ(days[n - 1]->object.expr, QString("SCREEN.sday%1").arg(n));
        EXPECT_EQ(texts[n - 1]->object.expr, QString("PHONENUMBERS.SEDIT%1").arg(n));
        EXPECT_TRUE(days[n - 1]->object.geometry.intersects(texts[n - 1]->object.geometry) == false);
    }
    EXPECT_EQ(withExpr(d, "SCREEN.dimg").size(), 37u);
    // ASSERT ends the test here, because the next line would otherwise go through a null pointer.
    ASSERT_NE(d.named("heading"), nullptr);
    EXPECT_EQ(d.named("heading")->object.expr, "TRIM(SCREEN.pickedmonth)+\" \"+TRIM(STR(SCREEN.startyear))");
    EXPECT_EQ(withExpr(d, "DAYS.").size(), 7u);
    // Every object lies on the page.
    for (const auto& o : d.objects)
        EXPECT_TRUE(QRect(QPoint(0, 0), d.pageSize).adjusted(0, 0, 1, 1).contains(o.object.geometry))
            << o.object.expr.toStdString();
}

// Runs the built command line tool with three folders: the descriptions, the output, and the place
// in the program tree that is seeded. Each test gets a fresh fixture and so starts without output
// from the other.
struct ToolFixture : ::testing::Test {
    ProcessResult runBuildTool(const QString& sources)
    {
        return runTool(ORLENDA_LAYOUTS_TOOL, {sources, dir.file("built"), dir.file("tree/sources")});
    }
    orl::test::TempDir dir;
};

// The first run fills both the output folder and the empty tree. The file in the tree is then
// replaced by one with a page of 5 by 5 units, a size the shipped layout does not have, so a
// second run that copied over it would be noticed.
TEST_F(ToolFixture, WritesTheLayoutFilesAndSeedsOnlyMissingOnes)
{
    const QString shipped = QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts";
    ASSERT_EQ(runBuildTool(shipped).exitCode, 0);
    const Layout built = readLayout(dir.file("built/walldates1.lay"));
    EXPECT_EQ(built.pageSize, QSize(112900, 87900));
    EXPECT_EQ(readLayout(dir.file("tree/sources/walldates1.lay")).objects.size(), built.objects.size());

    // A restyled layout in the program tree is never overwritten.
    writeLayout(dir.file("tree/sources/walldates1.lay"), layoutOf(QSize(5, 5), {}, "walldates1"));
    ASSERT_EQ(runBuildTool(shipped).exitCode, 0);
    EXPECT_EQ(readLayout(dir.file("tree/sources/walldates1.lay")).pageSize, QSize(5, 5));
}

// The rectangle has three of its four values. The tool must end with code 1, so that a build
// calling it stops, and must print the file and line of the mistake.
TEST_F(ToolFixture, AFaultySourceFailsTheBuildNamingItsLine)
{
    // Opening a QFile for writing does not create folders, so src has to exist first.
    QDir(dir.path()).mkpath("src");
    QFile bad(dir.file("src/broken.layout"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("page 1in 1in\nrect 0 0 1in\n");
    bad.close();
    const ProcessResult r = runBuildTool(dir.file("src"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.output.contains("broken.layout:2: \"rect\" needs 4 values")) << r.output.toStdString();
    // No .lay file may appear for the faulty source, since a later step could take it for a
    // finished layout.
    EXPECT_FALSE(QFile::exists(dir.file("built/broken.lay")));
}

}  // namespace
}  // namespace orl::report
