/*
 * Writes layouts to .lay files and reads them back, to pin down what the file format has to keep.
 * Such a file is a dBASE table with a .dbt memo file beside it; row 1 describes the page and each
 * later row one object. writeSample() puts the same three objects into a temporary folder, and the
 * tests then read them, restyle them through LayoutRewrite, replace them or open them with a
 * separate dBASE reader. A rewrite reaches the disk only through commit(), and the folder listing
 * shows whether a stray file stays behind.
 */
#include "platform/report/layoutfile.h"

#include "platform/tables/session.h"

#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

using namespace test;

// Sets each member that expectSame() compares, so that a column lost in writing or reading shows
// as a difference. A new member of LayoutObject needs a line in both functions to be covered.
LayoutObject everyColumnSet()
{
    LayoutObject o;
    o.kind = int(ObjectKind::Rectangle);
    o.code = 9;
    o.expr = "CWALLIMAGES.WL_CAPTION";
    o.comment = "MessageBox behind the card's message,\nover two lines";
    // The negative left edge checks that the position columns keep their sign.
    o.geometry = QRect(-2500, 12345, 112900, 87900);
    o.fontFace = "Tahoma";
    o.fontSize = 10.5;
    o.fontStyle = 3;
    o.pen = QColor(1, 2, 3);
    o.fill = QColor(253, 254, 255);
    o.penSize = 1.5;
    o.offset = 1;
    o.alignment = Alignment::Centre;
    o.wordWrap = true;
    o.scaling = PictureScaling::KeepProportions;
    o.curvature = 40;
    o.filled = true;
    o.verticalAlignment = VerticalAlignment::Middle;
    o.minFontSize = 6.5;
    o.sizeScale = 1.5;
    o.fitGroup = "weekdays";
    o.showIf = "SCREEN.sday37";
    o.hugsText = true;
    return o;
}

// Leaves out row, because that number depends on the object's place in the file and not on its
// settings.
void expectSame(const LayoutObject& a, const LayoutObject& b)
{
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.expr, b.expr);
    EXPECT_EQ(a.comment, b.comment);
    EXPECT_EQ(a.geometry, b.geometry);
    EXPECT_EQ(a.fontFace, b.fontFace);
    EXPECT_DOUBLE_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.fontStyle, b.fontStyle);
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_EQ(a.fill, b.fill);
    EXPECT_DOUBLE_EQ(a.penSize, b.penSize);
    EXPECT_EQ(a.offset, b.offset);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.wordWrap, b.wordWrap);
    EXPECT_EQ(a.scaling, b.scaling);
    EXPECT_EQ(a.curvature, b.curvature);
    EXPECT_EQ(a.filled, b.filled);
    EXPECT_EQ(a.verticalAlignment, b.verticalAlignment);
    EXPECT_DOUBLE_EQ(a.minFontSize, b.minFontSize);
    EXPECT_DOUBLE_EQ(a.sizeScale, b.sizeScale);
    EXPECT_EQ(a.fitGroup, b.fitGroup);
    EXPECT_EQ(a.showIf, b.showIf);
    EXPECT_EQ(a.hugsText, b.hugsText);
}

struct LayoutFileFixture : ::testing::Test {
    QString path() const { return dir.file("walldates1.lay"); }
    // The tests count on this order: the rectangle becomes objects[0] in row 2, the field
    // objects[1] in row 3 and the line objects[2] in row 4.
    void writeSample()
    {
        Layout layout = layoutOf(QSize(112900, 87900), {
            everyColumnSet(),
            field(QRect(0, 0, 1000, 1000), "PHONENUMBERS.SEDIT1"),
            line(QRect(0, 5000, 10000, 0), 2, Qt::gray),
        }, "walldates1");
        layout.bleed = 1450;
        writeLayout(path(), layout);
    }
    // Hidden files are listed too, so a temporary file left over from a write would show. The
    // names come sorted, which puts the .dbt before the .lay.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    orl::test::TempDir dir;
};

TEST_F(LayoutFileFixture, WrittenAndReadBackWithEveryColumn)
{
    writeSample();
    const Layout layout = readLayout(path());
    EXPECT_EQ(layout.name, "walldates1");
    EXPECT_EQ(layout.pageSize, QSize(112900, 87900));
    EXPECT_EQ(layout.bleed, 1450);
    ASSERT_EQ(layout.objects.size(), 3u);
    expectSame(layout.objects[0], everyColumnSet());
    EXPECT_EQ(layout.objects[0].row, 2) << "row 1 is the page row";
    EXPECT_EQ(layout.objects[1].expr, "PHONENUMBERS.SEDIT1");
    EXPECT_EQ(layout.objects[2].row, 4);
    EXPECT_EQ(entries(), (QStringList{"walldates1.dbt", "walldates1.lay"}));
}

TEST_F(LayoutFileFixture, AnExpressionLongerThanATextFieldIsKeptWhole)
{
    QStringList parts;
    for (int n = 1; n <= 38; ++n)
        parts << QStringLiteral("PHONENUMBERS.SEDIT%1").arg(n);
    const QString joined = parts.join("+CHR(13)+");
    // The 38 names have 19 or 20 characters and the 37 joints 9 each, 1084 in all. The guard keeps
    // the test meaningful should the list above be shortened.
    ASSERT_GT(joined.size(), 254);
    writeLayout(path(), layoutOf(QSize(47870, 55370), {field(QRect(0, 0, 1000, 1000), joined)}));
    EXPECT_EQ(readLayout(path()).objects[0].expr, joined);
}

TEST_F(LayoutFileFixture, IsAPlainDbaseTableWithTheStylingColumns)
{
    writeSample();
    // Reads the file with the Python package dbfread, independently of the table engine. load=True
    // keeps the records in a list that can be indexed, and the comment is cut at its comma because
    // the line break behind it would upset the split into lines below.
    const ProcessResult r = runTool("/usr/bin/python3", {"-c",
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], lowernames=True, load=True)\n"
        "print(' '.join(t.field_names))\n"
        "print(t.records[0]['objtype'], t.records[1]['objcode'], t.records[1]['comment'].split(',')[0])\n",
        path()});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    const QStringList lines = r.output.split('\n');
    for (const char* column : {"objtype", "objcode", "expr", "comment", "fontface", "fontsize", "fontstyle",
                               "penred", "pengreen", "penblue", "fillred", "fillgreen", "fillblue",
                               "pensize", "offset", "hpos", "vpos", "width", "height"})
        EXPECT_TRUE(lines[0].split(' ').contains(column)) << column;
    // Record 0 is the page row, whose objtype is 1; record 1 is the rectangle with its code 9.
    EXPECT_EQ(lines[1], "1 9 MessageBox behind the card's message");
}

TEST_F(LayoutFileFixture, StylingRewritesTheFileThroughTheTableEngineAtOnce)
{
    writeSample();
    tables::Session session({dir.path()});
    {
        // The inner block ends the life of the rewrite, and the alias is expected to be free again
        // only after that.
        LayoutRewrite rewrite(session, path(), "thereport");
        rewrite.table().forEach([](tables::Table& row) {
            // Type 8 is the field and type 6 the line, so the page row and the rectangle pass
            // through without a change.
            if (row.integer("objtype") == 8) {
                row.replace("fontsize", 14);
                row.replace("fontface", "Tahoma");
                row.replace("penred", 200);
            }
            if (row.integer("objtype") == 6)
                row.replace("offset", 1);
        });
        // Until commit the file on disk is untouched.
        EXPECT_DOUBLE_EQ(readLayout(path()).objects[1].fontSize, 12);
        rewrite.commit();
    }
    EXPECT_FALSE(session.isOpen("thereport"));
    const Layout after = readLayout(path());
    EXPECT_DOUBLE_EQ(after.objects[1].fontSize, 14);
    EXPECT_EQ(after.objects[1].fontFace, "Tahoma");
    EXPECT_EQ(after.objects[1].pen.red(), 200);
    EXPECT_EQ(after.objects[2].offset, 1);
    expectSame(after.objects[0], everyColumnSet());  // the memo survives
    EXPECT_EQ(entries(), (QStringList{"walldates1.dbt", "walldates1.lay"}));

    // The same file opened by name along the search path, as a screen does.
    tables::Table& table = session.open("WallDates1.lay", "again");
    // One page row and three object rows.
    EXPECT_EQ(table.count(), 4);
}

// The exception leaves forEach during the first row, so commit() is not reached. The rewrite lives
// inside the try block and is destroyed before the handler runs; by then the change must be
// dropped and the alias released.
TEST_F(LayoutFileFixture, ARewriteThatIsNotCommittedLeavesTheFileAsItWas)
{
    writeSample();
    tables::Session session({dir.path()});
    try {
        LayoutRewrite rewrite(session, path(), "thereport");
        rewrite.table().forEach([](tables::Table& row) {
            row.replace("fontsize", 99);
            throw std::runtime_error("stopped half way");
        });
        rewrite.commit();
    } catch (const std::runtime_error&) {
    }
    EXPECT_DOUBLE_EQ(readLayout(path()).objects[0].fontSize, 10.5);
    EXPECT_FALSE(session.isOpen("thereport"));
    EXPECT_EQ(entries(), (QStringList{"walldates1.dbt", "walldates1.lay"}));
}

// Going from three objects down to one shows that no old row lingers behind the new ones.
TEST_F(LayoutFileFixture, WritingReplacesAWholeFile)
{
    writeSample();
    writeLayout(path(), layoutOf(QSize(1000, 2000), {label(QRect(0, 0, 10, 10), "only")}, "walldates1"));
    const Layout layout = readLayout(path());
    EXPECT_EQ(layout.pageSize, QSize(1000, 2000));
    ASSERT_EQ(layout.objects.size(), 1u);
    EXPECT_EQ(layout.objects[0].expr, "only");
}

// Each file fails for a different reason: it does not exist, it lacks the layout columns, it has
// the columns but no page row, or it is no table. For junk.lay only the file name in the message
// is fixed.
TEST_F(LayoutFileFixture, AFileThatIsNoLayoutIsRefusedByName)
{
    tables::Schema other;
    other.name = "other";
    other.fields = {{"name", tables::FieldType::Text, 10, 0}};
    tables::Session::create(dir.file("other.lay"), other);
    tables::Session::create(dir.file("nopage.lay"), layoutSchema());
    QFile junk(dir.file("junk.lay"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a table at all");
    // Closing flushes the buffered bytes; without it readLayout() could meet an empty file.
    junk.close();

    const std::pair<QString, QString> cases[] = {
        {dir.file("missing.lay"), "missing.lay is missing"},
        {dir.file("other.lay"), "other.lay has no column objtype"},
        {dir.file("nopage.lay"), "nopage.lay has no page size row"},
        {dir.file("junk.lay"), "junk.lay"},
    };
    for (const auto& [file, message] : cases) {
        try {
            readLayout(file);
            ADD_FAILURE() << file.toStdString() << " was read";
        } catch (const LayoutError& e) {
            EXPECT_TRUE(QString(e.what()).contains(message)) << e.what();
        }
    }
}

// An existing file is returned in its own spelling. With no match the answer is the name in lower
// case, so Card7 gives card7.lay.
TEST_F(LayoutFileFixture, LayoutsAreFoundWhateverTheLetterCase)
{
    writeLayout(dir.file("WallCalendar1.LAY"), layoutOf(QSize(10, 10), {}));
    EXPECT_EQ(layoutFilePath(dir.path(), "wallcalendar1"), dir.file("WallCalendar1.LAY"));
    EXPECT_EQ(layoutFilePath(dir.path(), "Card7"), dir.file("card7.lay"));
}

}  // namespace
}  // namespace orl::report
