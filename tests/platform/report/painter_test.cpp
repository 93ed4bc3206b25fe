#include "platform/report/page.h"
#include "platform/report/picturedrawer.h"
#include "platform/report/placement.h"
#include "platform/report/problems.h"

#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <tuple>

namespace orl::report {
namespace {

using namespace test;

constexpr int kDpi = 100;  // 100 units per pixel

// The page on a white image at kDpi; pixel (x, y) covers units
// (100x .. 100x+99, 100y .. 100y+99).
QImage paint(const Page& page) { return renderPage(page, kDpi); }

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

int darkPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

struct PainterFixture : ::testing::Test {
    Page run(const Layout& layout)
    {
        RunValues values;
        values.tables = &tables;
        values.screen = &screen;
        values.pictureFile = [this](const QString& stored) {
            const QString path = dir.file(stored);
            return QFileInfo(path).isFile() ? path : QString();
        };
        return runLayout(layout, values, problems);
    }
    orl::test::TempDir dir;
    MapScreen screen;
    MapTables tables;
    ProblemLog problems;
};

TEST_F(PainterFixture, PaintsRectanglesLinesAndPicturesWhereTheLayoutPutsThem)
{
    writePicture(dir.file("wide.png"), QSize(40, 20), Qt::green);
    screen.set("photo", "wide.png");
    const Layout layout = layoutOf(QSize(20000, 20000), {
        rectangle(QRect(1000, 1000, 5000, 5000), Qt::red),                    // pixels 10..59
        rectangle(QRect(8000, 1000, 5000, 5000), QColor(), 4, Qt::blue),      // outline only
        line(QRect(1000, 8000, 12000, 0), 3, Qt::blue),                       // 3pt below y=80
        [] { auto l = line(QRect(15000, 8000, 4000, 0), 3, Qt::blue); l.offset = 1; return l; }(),
        picture(QRect(1000, 10000, 8000, 8000), "SCREEN.photo", PictureScaling::KeepProportions),
        picture(QRect(10000, 10000, 8000, 8000), "'missing.png'", PictureScaling::Clip),
    });
    const QImage image = paint(run(layout));

    EXPECT_TRUE(near(at(image, 35, 35), Qt::red));
    EXPECT_TRUE(near(at(image, 5, 35), Qt::white));
    EXPECT_TRUE(near(at(image, 65, 35), Qt::white));
    // The outline lies inside its box and leaves the middle unfilled.
    EXPECT_TRUE(near(at(image, 81, 35), Qt::blue));
    EXPECT_TRUE(near(at(image, 79, 35), Qt::white));
    EXPECT_TRUE(near(at(image, 105, 35), Qt::white));
    // A 3pt line (4 pixels) grows below its y with offset 0.
    EXPECT_TRUE(near(at(image, 60, 81), Qt::blue));
    EXPECT_TRUE(near(at(image, 60, 78), Qt::white));
    EXPECT_TRUE(near(at(image, 135, 81), Qt::white));  // past its end
    // With offset 1 the same pen is centred on the line.
    EXPECT_TRUE(near(at(image, 170, 78), Qt::blue));
    EXPECT_TRUE(near(at(image, 170, 81), Qt::blue));
    EXPECT_TRUE(near(at(image, 170, 84), Qt::white));
    // A 2:1 picture kept in proportion in an 80x80 box: 80x40, centred.
    EXPECT_TRUE(near(at(image, 50, 140), Qt::green));
    EXPECT_TRUE(near(at(image, 50, 115), Qt::white));
    EXPECT_TRUE(near(at(image, 50, 175), Qt::white));
    // A missing picture paints nothing and is no fault.
    EXPECT_TRUE(near(at(image, 140, 140), Qt::white));
    EXPECT_TRUE(problems.messages().isEmpty());
}

TEST_F(PainterFixture, ClippedPictureFillsItsBoxAndNoMore)
{
    writePicture(dir.file("halves.png"), QSize(40, 20), Qt::red, Qt::blue);
    const Layout layout = layoutOf(QSize(10000, 10000), {
        picture(QRect(2000, 2000, 4000, 4000), "'halves.png'", PictureScaling::Clip),
    });
    const QImage image = paint(run(layout));
    // Scaled to 80x40 pixels and centred: the box shows the middle of the
    // picture, red left of centre and blue right of it, nothing outside.
    EXPECT_TRUE(near(at(image, 22, 40), Qt::red));
    EXPECT_TRUE(near(at(image, 57, 40), Qt::blue));
    EXPECT_TRUE(near(at(image, 17, 40), Qt::white));
    EXPECT_TRUE(near(at(image, 62, 40), Qt::white));
    EXPECT_TRUE(near(at(image, 40, 17), Qt::white));
}

TEST_F(PainterFixture, APictureRewrittenBetweenTwoPaintingsIsPaintedAsItIsNow)
{
    // Rewritten in place at once, at the same size: the same file length,
    // and as often as not the same time.
    const Layout layout = layoutOf(QSize(10000, 10000), {
        picture(QRect(2000, 2000, 4000, 4000), "'photo.png'", PictureScaling::Clip),
    });
    for (const QColor& colour : {QColor(Qt::green), QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        writePicture(dir.file("photo.png"), QSize(40, 20), colour);
        const QImage image = paint(run(layout));
        EXPECT_TRUE(near(at(image, 40, 40), colour)) << colour.name().toStdString();
    }
}

TEST_F(PainterFixture, RoundedRectangleLeavesItsCornersOpen)
{
    LayoutObject round = rectangle(QRect(0, 0, 10000, 5000), Qt::red);
    round.curvature = 99;
    const QImage image = paint(run(layoutOf(QSize(10000, 5000), {round})));
    EXPECT_TRUE(near(at(image, 50, 25), Qt::red));
    EXPECT_TRUE(near(at(image, 1, 1), Qt::white));
    EXPECT_TRUE(near(at(image, 98, 48), Qt::white));
}

TEST_F(PainterFixture, FieldsPrintTheirValueInTheirFontAndColour)
{
    tables.set("ccard.headertext", "HELLO");
    LayoutObject title = field(QRect(0, 0, 10000, 3000), "CCARD.HEADERTEXT", 24);
    title.pen = Qt::red;
    title.fontStyle = int(FontStyle::Bold);
    LayoutObject right = label(QRect(0, 4000, 10000, 3000), "W", 24);
    right.alignment = Alignment::Right;
    const QImage image = paint(run(layoutOf(QSize(10000, 8000), {title, right})));

    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            red += near(at(image, x, y), Qt::red, 60) ? 1 : 0;
    EXPECT_GT(red, 50);
    // Right-aligned text hugs the right edge.
    EXPECT_EQ(darkPixels(image, QRect(0, 40, 40, 30)), 0);
    EXPECT_GT(darkPixels(image, QRect(60, 40, 40, 30)), 20);
}

TEST_F(PainterFixture, WrappedTextBreaksIntoLinesAndStaysInsideItsBox)
{
    tables.set("phonenumbers.sedit9", "one two three four five six seven eight nine ten");
    LayoutObject cell = field(QRect(0, 0, 5000, 3000), "PHONENUMBERS.SEDIT9", 10);
    cell.wordWrap = true;
    const QImage wrapped = paint(run(layoutOf(QSize(10000, 10000), {cell})));
    EXPECT_GT(darkPixels(wrapped, QRect(0, 16, 50, 12)), 0);   // a second line
    EXPECT_EQ(darkPixels(wrapped, QRect(0, 31, 100, 69)), 0);  // nothing below the box
    EXPECT_EQ(darkPixels(wrapped, QRect(51, 0, 49, 30)), 0);   // nor right of it
}

// The first and last columns (or rows) of `area` that hold ink, or {-1, -1}.
std::pair<int, int> inkSpan(const QImage& image, QRect area, bool columns)
{
    std::pair<int, int> ink{-1, -1};
    const int from = columns ? area.left() : area.top();
    const int to = columns ? area.right() : area.bottom();
    for (int k = from; k <= to; ++k) {
        const QRect strip = columns ? QRect(k, area.top(), 1, area.height()) : QRect(area.left(), k, area.width(), 1);
        if (darkPixels(image, strip) == 0)
            continue;
        if (ink.first < 0)
            ink.first = k;
        ink.second = k;
    }
    return ink;
}

std::pair<int, int> inkColumns(const QImage& image, QRect area) { return inkSpan(image, area, true); }
std::pair<int, int> inkRows(const QImage& image, QRect area) { return inkSpan(image, area, false); }

// A text wider than its box prints whole at a smaller size, whatever kind
// of text it is; one that fits keeps its size.
TEST_F(PainterFixture, ATextWiderThanItsBoxShrinksToFitIt)
{
    tables.set("days.wed", "WEDNESDAY");
    struct Case {
        const char* what;
        bool field;
        bool wrap;
    };
    const Case cases[] = {
        {"a one-line field", true, false},
        {"a wrapping field of one long word", true, true},
        {"a label", false, false},
    };
    for (const Case& c : cases) {
        const QRect box(2000, 1000, 6000, 4000);
        LayoutObject o = c.field ? field(box, "DAYS.WED", 24) : label(box, "WEDNESDAY", 24);
        o.alignment = Alignment::Centre;
        o.wordWrap = c.wrap;
        const QImage image = paint(run(layoutOf(QSize(12000, 6000), {o})));
        const QRect pixels(20, 10, 60, 40);
        const auto [first, last] = inkColumns(image, pixels);
        ASSERT_GE(first, 0) << c.what;
        EXPECT_TRUE(first > pixels.left() && last < pixels.right()) << c.what << ": " << first << ".." << last;
        EXPECT_EQ(darkPixels(image, QRect(0, 0, 20, 60)) + darkPixels(image, QRect(81, 0, 39, 60)), 0) << c.what;
    }

    tables.set("days.wed", "WED");
    auto inkWidth = [&](int boxPixels) {
        LayoutObject o = field(QRect(0, 0, boxPixels * 100, 4000), "DAYS.WED", 24);
        const auto [first, last] = inkColumns(paint(run(layoutOf(QSize(20000, 4000), {o}))), QRect(0, 0, 200, 40));
        return last - first;
    };
    EXPECT_EQ(inkWidth(100), inkWidth(200));
}

// Texts of one fit group print at the size that fits the longest of them,
// so one row's letters stand on one baseline at one height.
TEST_F(PainterFixture, TextsOfOneFitGroupShareTheSizeOfTheLongest)
{
    auto headings = [&](const QString& group) {
        std::vector<LayoutObject> objects;
        const char* names[] = {"MON", "WEDNESDAY", "HUT"};
        for (int k = 0; k < 3; ++k) {
            LayoutObject o = label(QRect(k * 4000, 0, 4000, 3000), names[k], 20);
            o.fitGroup = group;
            objects.push_back(o);
        }
        return paint(run(layoutOf(QSize(12000, 3000), objects)));
    };
    const QImage alone = headings("");
    const QImage grouped = headings("weekdays");
    // "MON" and "HUT" have no descenders: their ink is their cap height.
    const auto monAlone = inkRows(alone, QRect(0, 0, 40, 30));
    const auto wedAlone = inkRows(alone, QRect(40, 0, 40, 30));
    EXPECT_GT(monAlone.second - monAlone.first, wedAlone.second - wedAlone.first + 3) << "alone each fits itself";
    const auto mon = inkRows(grouped, QRect(0, 0, 40, 30));
    const auto wed = inkRows(grouped, QRect(40, 0, 40, 30));
    const auto hut = inkRows(grouped, QRect(80, 0, 40, 30));
    EXPECT_EQ(mon, wed);
    EXPECT_EQ(mon, hut);
    EXPECT_GE(inkColumns(grouped, QRect(40, 0, 40, 30)).first, 40) << "the longest still fits";
}

TEST_F(PainterFixture, MiddleAndBottomPlaceTheLinesInTheirBox)
{
    for (const auto& [alignment, low, high] : {std::tuple{VerticalAlignment::Top, 0, 15},
                                               std::tuple{VerticalAlignment::Middle, 20, 40},
                                               std::tuple{VerticalAlignment::Bottom, 45, 60}}) {
        LayoutObject o = label(QRect(0, 0, 6000, 6000), "HIH", 10);
        o.verticalAlignment = alignment;
        const auto rows = inkRows(paint(run(layoutOf(QSize(6000, 6000), {o}))), QRect(0, 0, 60, 60));
        EXPECT_GE(rows.first, low) << int(alignment);
        EXPECT_LE(rows.second, high) << int(alignment);
    }
}

// A frame that closes about its text: a short text in a tall box gets a box
// of its lines and margins, in the middle of where the box stood, and the
// heading standing on the box comes down with it; a blank text leaves no
// empty box; a frame that does not close keeps its size.
TEST_F(PainterFixture, AFrameThatClosesAboutItsTextKeepsOnlyItsMargins)
{
    struct Case {
        const char* what;
        const char* text;
        bool hug;
        int boxRowsAtMost, boxRowsAtLeast;
    };
    const Case cases[] = {
        {"one short line", "HIH", true, 30, 20},
        {"blank", "", true, 0, 0},
        {"not closing", "HIH", false, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.set("message", c.text);
        LayoutObject heading = label(QRect(0, 0, 6000, 1100), "HIH", 10);
        heading.verticalAlignment = VerticalAlignment::Bottom;
        LayoutObject frame = rectangle(QRect(0, 1200, 6000, 6000), Qt::yellow);
        frame.hugsText = c.hug;
        LayoutObject text = field(QRect(1000, 1700, 4000, 5000), "SCREEN.message", 10);
        text.verticalAlignment = VerticalAlignment::Middle;
        text.alignment = Alignment::Centre;
        const QImage image = paint(run(layoutOf(QSize(6000, 8000), {heading, frame, text})));
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            if (near(at(image, 3, y), Qt::yellow, 20)) {
                first = first < 0 ? y : first;
                last = y;
            }
        const int boxRows = first < 0 ? 0 : last - first + 1;
        EXPECT_LE(boxRows, c.boxRowsAtMost);
        EXPECT_GE(boxRows, c.boxRowsAtLeast);
        if (boxRows == 0)
            continue;
        EXPECT_NEAR((first + last) / 2.0, 42, 2) << "the box's middle stays";
        const auto textInk = inkRows(image, QRect(10, first, 40, boxRows));
        EXPECT_GE(textInk.first - first, 4) << "margin above the line";
        EXPECT_GE(last - textInk.second, 4) << "margin below the line";
        const auto headingInk = inkRows(image, QRect(0, 0, 60, first));
        EXPECT_GE(headingInk.second, first - 6) << "the heading stands on the box";
    }
}

// An object whose showif expression is blank is left out of the page: the
// cells of a grid beyond the month's last day.
TEST_F(PainterFixture, AnObjectWhoseShowifIsBlankIsLeftOut)
{
    screen.set("sday30", "30");
    screen.set("sday31", "");
    const struct {
        const char* showIf;
        bool shown;
    } cases[] = {{"SCREEN.sday30", true}, {"SCREEN.sday31", false}, {"TRIM(\"  \")", false}, {"", true}};
    for (const auto& c : cases) {
        LayoutObject frame = rectangle(QRect(0, 0, 5000, 5000), Qt::black);
        frame.showIf = c.showIf;
        const Page page = run(layoutOf(QSize(5000, 5000), {frame}));
        EXPECT_EQ(page.items.size(), c.shown ? 1u : 0u) << c.showIf;
    }
    EXPECT_TRUE(problems.messages().isEmpty());
}

TEST_F(PainterFixture, AFaultyExpressionIsReportedOnceAndItsObjectPrintsNothing)
{
    screen.set("sday1", 1);
    const Layout layout = layoutOf(QSize(10000, 10000), {
        field(QRect(0, 0, 10000, 2000), "PHONENUMBERS.SEDIT1"),  // row 2: no such table
        field(QRect(0, 3000, 10000, 2000), "SCREEN.sday1", 14),  // row 3
        field(QRect(0, 6000, 10000, 2000), "SCREEN.nothing"),    // row 4
    }, "walldates1");
    const Page first = run(layout);
    const Page second = run(layout);

    EXPECT_EQ(first.items.size(), 1u);
    EXPECT_EQ(second.items.size(), 1u);
    EXPECT_EQ(problems.messages(), (QStringList{
        "Layout \"walldates1\", object 2: no table \"PHONENUMBERS\" is open (in \"PHONENUMBERS.SEDIT1\")",
        "Layout \"walldates1\", object 4: the screen has no value \"nothing\" (in \"SCREEN.nothing\")",
    }));
    const QImage image = paint(first);
    EXPECT_GT(darkPixels(image, QRect(0, 30, 100, 20)), 0);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 100, 20)), 0);
}

TEST_F(PainterFixture, ObjectsOfOtherKindsAreLeftOut)
{
    LayoutObject band;
    band.kind = 2;
    band.geometry = QRect(0, 0, 100, 100);
    EXPECT_TRUE(run(layoutOf(QSize(1000, 1000), {band})).items.empty());
}

TEST(Placement, WherePicturesLandForEachScaling)
{
    const QRectF box(10, 10, 100, 50);
    struct Case {
        QSizeF picture;
        PictureScaling scaling;
        QRectF expected;
    } cases[] = {
        {{200, 200}, PictureScaling::Stretch, box},
        {{200, 200}, PictureScaling::KeepProportions, {35, 10, 50, 50}},
        {{200, 200}, PictureScaling::Clip, {10, -15, 100, 100}},
        {{400, 100}, PictureScaling::KeepProportions, {10, 22.5, 100, 25}},
        {{400, 100}, PictureScaling::Clip, {-40, 10, 200, 50}},
        {{100, 50}, PictureScaling::Clip, box},
        {{0, 0}, PictureScaling::Clip, box},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placePicture(c.picture, box, c.scaling), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " mode " << int(c.scaling);
}

TEST(Units, LengthsOfTheGeometrySources)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"112900", 112900}, {"11.29in", 112900}, {"25.4mm", 10000}, {"72pt", 10000},
        {"-0.5in", -5000}, {" 1in ", 10000}, {"1.5", std::nullopt}, {"1in2", std::nullopt},
        {"", std::nullopt}, {"in", std::nullopt},
    };
    for (const auto& [text, units] : cases)
        EXPECT_EQ(parseLength(text), units) << text;
    EXPECT_DOUBLE_EQ(UnitScale(1200).toDevice(112900), 13548.0);
    EXPECT_DOUBLE_EQ(UnitScale(300).pointsToDevice(12), 50.0);
}

}  // namespace
}  // namespace orl::report
