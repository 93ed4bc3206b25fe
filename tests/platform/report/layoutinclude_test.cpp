// Includes with values: one description of a page part serves several
// layouts, at the top of a layout or once in every cell of a grid.

#include "platform/report/layoutsource.h"

#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

// A failed ASSERT_TRUE returns only from this helper, and the calling test goes on without the
// file. On the normal way out, destroying the QFile flushes and closes it before the parser reads
// it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Values reach an included file in two ways: from the include line itself, where count=3 sets the
// columns of photos.inc, and from the grid around it, where month.inc picks up {month.n} and
// {month.value}.
TEST(LayoutInclude, ValuesReachTheIncludedStatementsAndGridCells)
{
    orl::test::TempDir dir;
    writeFile(dir.file("photos.inc"),
              "grid 0 0 100% 100% cols={count}\n"
              "  picture 0 0 100% 100% expr={table}.{prefix}{n} slot={n}\n"
              "end\n");
    writeFile(dir.file("month.inc"), "field 0 0 100% 20% expr=MONTHS.MO_NAME{month.n}\n"
                                     "grid 0 20% 100% 80% cols=7 rows=6 cells=38\n"
                                     "  field 0 0 100% 100% expr=SCREEN.{month.value}[{n}]\n"
                                     "end\n");
    const LayoutDescription d = parseLayoutDescription(
        "page 10in 10in\n"
        "grid 0 0 10in 2in\n"
        "  include photos.inc table=CANNUALIMAGES prefix=IT_IMG count=3\n"
        "end\n"
        "grid 0 2in 10in 8in cols=2 name=month values=jan,feb\n"
        "  include month.inc\n"
        "end\n",
        "annualx", dir.path());

    // Three columns share 10in, or 100000 units, so the second picture starts at 33333.
    const auto pictures = d.pictureSlots();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[2]->object.expr, "CANNUALIMAGES.IT_IMG3");
    // Placed in the frame of the grid cell around the include.
    EXPECT_EQ(pictures[1]->object.geometry.topLeft(), QPoint(33333, 0));
    EXPECT_EQ(pictures[1]->object.geometry.height(), 20000);

    int cells = 0;
    for (const auto& o : d.objects)
        cells += o.object.expr.startsWith("SCREEN.") ? 1 : 0;
    // Each of the two months uses 38 of its 42 places.
    EXPECT_EQ(cells, 2 * 38);
    ASSERT_NE(std::find_if(d.objects.begin(), d.objects.end(),
                           [](const SourceObject& o) { return o.object.expr == "SCREEN.feb[38]"; }),
              d.objects.end());
    EXPECT_EQ(d.objects[0].object.kind, int(ObjectKind::Picture));
    // The three pictures come first in the list, so index 3 is the first object made from
    // month.inc.
    EXPECT_EQ(d.objects[3].object.expr, "MONTHS.MO_NAME1");
    EXPECT_EQ(d.objects[3].object.geometry.topLeft(), QPoint(0, 20000));
}

// A mistake inside an included file is reported with that file's name and line, one in the include
// statement with those of the including layout. styles.inc fails here only because of where it is
// included: a style may not be defined within a grid.
TEST(LayoutInclude, MistakesNameTheIncludedFileAndLine)
{
    orl::test::TempDir dir;
    writeFile(dir.file("styles.inc"), "style day size=9\n");
    writeFile(dir.file("cell.inc"), "label 0 0 1 1 text={missing}\n");
    const std::pair<const char*, const char*> cases[] = {
        {"page 1in 1in\ngrid 0 0 1in 1in\ninclude styles.inc\nend", "styles.inc:1: \"style\" cannot stand inside a grid"},
        {"page 1in 1in\ninclude cell.inc", "cell.inc:1: {missing} means nothing here"},
        {"page 1in 1in\ninclude cell.inc missing", "sample.layout:2: \"missing\" needs a value"},
        {"page 1in 1in\ngrid 0 0 1in 1in\ninclude ../cell.inc\nend", "sample.layout:3: include names a file of this folder"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parseLayoutDescription(text, "sample", dir.path());
            ADD_FAILURE() << "accepted: " << text;
        } catch (const LayoutSourceError& e) {
            EXPECT_TRUE(QString(e.what()).startsWith(message)) << text << "\n gave: " << e.what();
        }
    }
}

}  // namespace
}  // namespace orl::report
