// Every calendar page read back as a print shop checks it, in months of
// four, five and six week rows with long day texts: texts inside their
// boxes and the trim's safe area, day texts that end at a whole word, one
// size for one row of weekday headings and for one grid's day texts, no
// week row drawn that the month does not use, trim and bleed boxes, one
// sans family, tagged font subsets, pictures at print resolution, photo
// slots in the shape their picture dialog crops and empty slots that print
// nothing.

#include "sampleproject.h"

#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/report/units.h"
#include "calendar/hosttables.h"
#include "platform/tables/table.h"
#include "support/pdfread.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using orl::test::toolOutput;
using report::ObjectKind;

struct Word {
    QString text;
    QRectF box;  // points, from the page's top-left corner
};

QString unescaped(QString text)
{
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'")
        .replace("&#39;", "'").replace("&amp;", "&");
}

std::vector<Word> wordsOf(const QString& pdf)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    std::vector<Word> words;
    auto it = word.globalMatch(toolOutput("pdftotext", {"-bbox", pdf, "-"}));
    while (it.hasNext()) {
        const auto m = it.next();
        words.push_back({unescaped(m.captured(5)),
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// pdfinfo -box: "MediaBox", "TrimBox", "BleedBox" as x0 y0 x1 y1 in points.
std::map<QString, QString> boxesOf(const QString& pdf)
{
    std::map<QString, QString> boxes;
    static const QRegularExpression line(R"re(^(\w+Box):\s+(.*)$)re", QRegularExpression::MultilineOption);
    auto it = line.globalMatch(toolOutput("pdfinfo", {"-box", pdf}));
    while (it.hasNext()) {
        const auto m = it.next();
        boxes[m.captured(1)] = m.captured(2).simplified();
    }
    return boxes;
}

QRectF points(const QRect& units)
{
    return QRectF(report::unitsToPoints(units.x()), report::unitsToPoints(units.y()),
                  report::unitsToPoints(units.width()), report::unitsToPoints(units.height()));
}

constexpr double kSafe = 9.0;  // 0.125 in inside the trim

// The crop each picture dialog saves, width to height.
constexpr double kLandscape = 397.0 / 297.0;
constexpr double kPortrait = 298.0 / 397.0;
constexpr double kCdLandscape = 331.0 / 229.0;
constexpr double kCdBig = 350.0 / 406.0;
constexpr double kLogo = 1.0;
constexpr double kWide = 4.0;
constexpr double kDayPicture = 75.0 / 52.0;

// The shape the dialog that fills this picture crops, width to height.
double cropOf(const QString& layout, const report::SourceObject& s)
{
    const report::LayoutObject& o = s.object;
    const QString expr = o.expr.toUpper();
    if (expr.contains("COIMG"))
        return expr.startsWith("IFBLANK") && expr.contains("COIMG, \"\")") ? kWide : kLogo;
    if (expr.startsWith("SCREEN.DIMG"))
        return kDayPicture;
    if (layout == "cdcalendar5" || layout == "cdcalendarpdf5")
        return kCdBig;
    if (s.orientation == report::Orientation::Portrait)
        return kPortrait;
    return layout.startsWith("cdcalendar") ? kCdLandscape : kLandscape;
}


// The calendar layouts: all but the books', cards' and posters'.
std::vector<std::string> calendarLayouts()
{
    std::vector<std::string> layouts;
    for (const QString& file : QDir(QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts")
                                   .entryList({QStringLiteral("*.layout")}, QDir::Files, QDir::Name))
        if (const QString name = QFileInfo(file).completeBaseName();
            !name.startsWith("book") && !name.startsWith("card") && !name.startsWith("poster"))
            layouts.push_back(name.toStdString());
    return layouts;
}

// How many week rows a month of the sample year takes.
int weekRows(int month)
{
    const QDate first(2026, month, 1);  // the sample project's year
    return (first.dayOfWeek() % 7 + first.daysInMonth() + 6) / 7;
}

// pdffonts' font names of a file.
QStringList fontNames(const QString& pdf)
{
    QStringList names;
    const QStringList lines = toolOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2))
        names << line.section(' ', 0, 0);
    return names;
}

// The family of a font name: "ABCDEF+LiberationSans-Bold" is LiberationSans.
QString familyOf(const QString& fontName)
{
    return fontName.section('+', -1).section('-', 0, 0);
}

struct PlacedPicture {
    int width = 0, height = 0;
    double xPpi = 0, yPpi = 0;
};

std::vector<PlacedPicture> placedPictures(const QString& pdf)
{
    std::vector<PlacedPicture> pictures;
    const QStringList lines = toolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        if (cols.size() > 13 && cols[2] == "image")
            pictures.push_back({cols[3].toInt(), cols[4].toInt(), cols[12].toDouble(), cols[13].toDouble()});
    }
    return pictures;
}

bool isDayText(const report::LayoutObject& o) { return o.expr.startsWith("PHONENUMBERS.SEDIT", Qt::CaseInsensitive); }

class PrintedPages : public SampleProject, public ::testing::WithParamInterface<int> {
protected:
    PrintedPages()
    {
        for (int m : {2, 3, 5})
            useLongDayTexts(m);
    }

    std::vector<std::shared_ptr<const report::PageItem>> itemsOf(const QString& layout)
    {
        const auto page = engine.run(layout, {&session, &screen});
        EXPECT_TRUE(page) << layout.toStdString();
        return page ? page->items : std::vector<std::shared_ptr<const report::PageItem>>{};
    }

    // The months a layout is read back in: one of four, five and six week
    // rows for a page with a month grid, March for the others.
    std::vector<int> monthsOf(const report::Layout& layout) const
    {
        const bool grid = std::any_of(layout.objects.begin(), layout.objects.end(), [](const auto& o) {
            return o.expr.compare("SCREEN.sday36", Qt::CaseInsensitive) == 0;
        });
        return grid ? std::vector<int>{2, 3, 5} : std::vector<int>{3};
    }

    void checkLayout(const QString& name);
    void checkPage(const QString& name, int m);
    void checkEmptySlots(const QString& name);
    // Takes every photo out of the project's wall, annual and CD-case rows.
    void clearPictures();
};

void PrintedPages::clearPictures()
{
    struct Slots {
        const char* table;
        const char* prefix;
    } const tables[] = {{"cwallimages", "wl_img"}, {"cannualimages", "it_img"}, {"ccdcaseimages", "it_img"}};
    for (const Slots& t : tables) {
        tables::Table& table = calendar::hostTable(session, t.table);
        table.clearFilter();
        for (table.first(); !table.eof(); table.next())
            for (int slot = 1; slot <= 9; ++slot)
                table.replace(QString::fromLatin1(t.prefix) + QString::number(slot), QString());
    }
}

bool inside(const QRectF& inner, const QRectF& outer, double tolerance)
{
    return inner.left() >= outer.left() - tolerance && inner.right() <= outer.right() + tolerance
        && inner.top() >= outer.top() - tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

const QStringList kWeekdays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUNDAY", "MONDAY", "TUESDAY",
                            "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

bool isWeekdayHeading(const report::LayoutObject& o)
{
    return o.expr.toUpper().startsWith("DAYS.") && kWeekdays.contains(o.expr.mid(5).toUpper());
}

bool isGround(const report::LayoutObject& o)
{
    return (o.kind == int(ObjectKind::Rectangle) && o.penSize <= 0) || o.kind == int(ObjectKind::Picture);
}

void PrintedPages::checkPage(const QString& name, int m)
{
    const QString written = writeSamplePage(name, m);
    ASSERT_FALSE(written.isEmpty());
    // One file per month, to keep and to look at.
    const QString pdf = QString(written).replace(".pdf", QStringLiteral("-%1.pdf").arg(m));
    QFile::remove(pdf);
    ASSERT_TRUE(QFile::rename(written, pdf));
    keepPage(pdf);
    const auto items = itemsOf(name);
    const auto words = wordsOf(pdf);
    auto boxes = boxesOf(pdf);
    const report::Layout layout = report::readLayout(builtLayout(name));
    const QRectF page = points(QRect(QPoint(0, 0), layout.pageSize));

    // A ground that reaches the page's edge runs into a declared bleed.
    bool groundToTheEdge = false;
    for (const auto& item : items) {
        const QRectF box = points(item->object().geometry);
        if (isGround(item->object()) && (box.left() <= 0.5 || box.top() <= 0.5 || box.right() >= page.right() - 0.5
                                         || box.bottom() >= page.bottom() - 0.5))
            groundToTheEdge = true;
    }
    const double bleed = report::unitsToPoints(layout.bleed);
    if (groundToTheEdge)
        EXPECT_GE(bleed, kSafe) << "the ground runs to the page's edge without a bleed";

    // The page's boxes: at the origin; with bleed, the trim inside it.
    EXPECT_EQ(boxes["MediaBox"], QStringLiteral("0.00 0.00 %1 %2").arg(page.width(), 0, 'f', 2).arg(page.height(), 0, 'f', 2));
    const QRectF trim = page.adjusted(bleed, bleed, -bleed, -bleed);
    EXPECT_EQ(boxes["TrimBox"], QStringLiteral("%1 %2 %3 %4")
                                    .arg(trim.left(), 0, 'f', 2).arg(page.height() - trim.bottom(), 0, 'f', 2)
                                    .arg(trim.right(), 0, 'f', 2).arg(page.height() - trim.top(), 0, 'f', 2));
    EXPECT_EQ(boxes["BleedBox"], boxes["MediaBox"]);
    const QRectF safe = trim.adjusted(kSafe, kSafe, -kSafe, -kSafe);

    // Every word lies in the box of a text that holds it, and in the safe area.
    struct PlacedText {
        QString text;
        QRectF box;
        bool dayText;
    };
    std::vector<PlacedText> texts;
    for (const auto& item : items)
        if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()))
            texts.push_back({QString(text->text()).replace('\r', ' ').simplified(), points(text->object().geometry),
                             isDayText(text->object())});
    std::set<int> dayTextHeights;  // word heights in twentieths of a point
    for (const Word& w : words) {
        const QString bare = QString(w.text).remove(QChar(0x2026));
        bool placed = false;
        for (const auto& t : texts) {
            if (!t.text.contains(bare) || !inside(w.box, t.box, 1.0))
                continue;
            placed = true;
            // A day text ends at a whole word: no word of it is cut.
            if (t.dayText) {
                const QStringList whole = t.text.split(' ', Qt::SkipEmptyParts);
                EXPECT_TRUE(whole.contains(bare)) << "\"" << w.text.toStdString() << "\" is cut from a word of \""
                                                  << t.text.toStdString() << "\"";
                dayTextHeights.insert(int(std::lround(w.box.height() * 20)));
            }
        }
        EXPECT_TRUE(placed) << "\"" << w.text.toStdString() << "\" at " << w.box.x() << "," << w.box.y()
                            << " lies outside the box of its text";
        EXPECT_TRUE(inside(w.box, safe, 0.5)) << "\"" << w.text.toStdString() << "\" at " << w.box.x() << ","
                                              << w.box.y() << " is within 0.125 in of the trim";
    }
    // The day texts of the grid print at one size.
    EXPECT_LE(dayTextHeights.size(), 1u) << "day texts in " << dayTextHeights.size() << " sizes";

    // Frames and lines stay in the safe area too; backgrounds and
    // full-page photos run into the bleed.
    for (const auto& item : items) {
        const auto& o = item->object();
        const QRectF box = points(o.geometry);
        const bool frame = (o.kind == int(ObjectKind::Line) && o.penSize > 0)
                        || (o.kind == int(ObjectKind::Rectangle) && o.penSize > 0);
        if (frame)
            EXPECT_TRUE(inside(box, safe, 0.5)) << "a frame or line at " << box.x() << "," << box.y() << " "
                                                << box.width() << "x" << box.height();
    }

    // One row of weekday headings prints at one size.
    std::map<int, std::set<int>> headingHeights;  // row top -> word heights in twentieths of a point
    for (const auto& item : items) {
        if (!isWeekdayHeading(item->object()))
            continue;
        const QRectF box = points(item->object().geometry);
        for (const Word& w : words)
            if (inside(w.box, box, 1.0))
                headingHeights[int(std::lround(box.top()))].insert(int(std::lround(w.box.height() * 20)));
    }
    for (const auto& [row, heights] : headingHeights)
        EXPECT_EQ(heights.size(), 1u) << "weekday headings at " << row << " pt in " << heights.size() << " sizes";

    // Nothing is drawn in the week row after the month's last: its day
    // numbers' band is empty but for the page's backgrounds.
    const int rows = weekRows(m);
    const report::LayoutObject* lastUsed = nullptr;
    const report::LayoutObject* firstUnused = nullptr;
    for (const auto& o : layout.objects) {
        if (o.expr.compare(QStringLiteral("SCREEN.sday%1").arg(7 * rows - 6), Qt::CaseInsensitive) == 0)
            lastUsed = &o;
        if (o.expr.compare(QStringLiteral("SCREEN.sday%1").arg(7 * rows + 1), Qt::CaseInsensitive) == 0)
            firstUnused = &o;
    }
    if (lastUsed && firstUnused) {
        const QRectF used = points(lastUsed->geometry), unused = points(firstUnused->geometry);
        const double pitch = unused.top() - used.top();
        const QRectF band(page.left(), unused.top() + 1.0, page.width(), std::max(1.0, unused.height() - 1.0));
        const QRectF cells(unused.left() - pitch * 0.1, band.top(), page.right() - unused.left(), band.height());
        static const QRegularExpression rowItem("^(SCREEN\\.SDAY|SCREEN\\.DIMG|PHONENUMBERS\\.SEDIT|DAYS\\.NAME)",
                                                QRegularExpression::CaseInsensitiveOption);
        for (const auto& item : items) {
            const auto& o = item->object();
            const QRectF box = points(o.geometry).adjusted(-0.01, -0.01, 0.01, 0.01);
            const bool background = isGround(o) && box.top() < used.top() + pitch * 0.5;
            const bool lineOrFrame = o.kind == int(ObjectKind::Line) || (o.kind == int(ObjectKind::Rectangle) && o.penSize > 0);
            // Across the page a week row's own texts and lines; over the
            // grid's columns anything but the page's backgrounds.
            const bool ofTheRow = lineOrFrame || rowItem.match(o.expr).hasMatch();
            // The grid's dates background covers the rows the month uses only.
            const bool datesGround = isGround(o) && o.kind == int(ObjectKind::Rectangle) && o.code == 5;
            if ((ofTheRow && box.intersects(band)) || ((!background || datesGround) && box.intersects(cells)))
                ADD_FAILURE() << "drawn in week row " << rows + 1 << " of a month of " << rows << ": kind " << o.kind
                              << " \"" << o.expr.toStdString() << "\" at " << box.x() << "," << box.y();
        }
    }

    // One sans family on the page; every font a tagged subset.
    std::set<QString> sans;
    static const QRegularExpression tagged("^[A-Z]{6}\\+\\S");
    for (const QString& font : fontNames(pdf)) {
        EXPECT_TRUE(tagged.match(font).hasMatch()) << font.toStdString() << " has no subset tag";
        const QString family = familyOf(font);
        if (family.contains("Sans") && !family.contains("Mono"))
            sans.insert(family);
    }
    EXPECT_LE(sans.size(), 1u) << "sans families: " << QStringList(sans.begin(), sans.end()).join(", ").toStdString();

    // Every picture prints at 150 ppi or more at its placed size.
    for (const PlacedPicture& p : placedPictures(pdf))
        EXPECT_GE(std::min(p.xPpi, p.yPpi), 150) << p.width << "x" << p.height << " at " << p.xPpi << " x " << p.yPpi << " ppi";
}

// The layouts are read back in a few groups, run side by side.
constexpr int kGroups = 6;

TEST_P(PrintedPages, MeetThePrintShopsChecks)
{
    QStringList group;
    const std::vector<std::string> layouts = calendarLayouts();
    for (size_t k = size_t(GetParam()); k < layouts.size(); k += kGroups)
        group << QString::fromStdString(layouts[k]);
    for (const QString& name : group)
        checkLayout(name);
    clearPictures();
    for (const QString& name : group) {
        SCOPED_TRACE(name.toStdString() + ", its photos taken out");
        checkEmptySlots(name);
    }
}

void PrintedPages::checkLayout(const QString& name)
{
    const report::Layout layout = report::readLayout(builtLayout(name));
    for (int m : monthsOf(layout)) {
        SCOPED_TRACE(QStringLiteral("%1, month %2").arg(name).arg(m).toStdString());
        checkPage(name, m);
    }

    // Photo slots have the shape of the crop of the dialog they open.
    const auto description = report::readLayoutDescription(
        QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts/" + name + ".layout");
    for (const auto& source : description.objects) {
        const auto& o = source.object;
        if (o.kind != int(ObjectKind::Picture))
            continue;
        const double crop = cropOf(name, source);
        const double aspect = double(o.geometry.width()) / o.geometry.height();
        EXPECT_NEAR(aspect / crop, 1.0, 0.02) << "slot " << o.code << " \"" << o.expr.toStdString() << "\" is "
                                              << name.toStdString() << ": " << aspect << " where its dialog crops " << crop;
    }
}

// A slot the user left empty prints nothing: where it lies, the page shows
// the mat or ground under it.
void PrintedPages::checkEmptySlots(const QString& name)
{
    const QString pdf = writeSamplePage(name);
    ASSERT_FALSE(pdf.isEmpty());
    const auto items = itemsOf(name);
    const report::Layout built = report::readLayout(builtLayout(name));
    constexpr int kDpi = 36;
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, pdf + "-empty"}), 0);
    const QImage render(pdf + "-empty.png");
    ASSERT_FALSE(render.isNull());
    for (const auto& o : built.objects) {
        if (o.kind != int(ObjectKind::Picture) || o.code <= 0)
            continue;
        const QRectF slot = points(o.geometry);
        const QPointF at(slot.center().x(), slot.top() + slot.height() * 0.25);
        // What lies under the slot: the last filled shape drawn over the
        // point that is not a ground of the slot's own.
        std::optional<QColor> under;
        bool textOver = false;
        for (const auto& item : items) {
            const auto& u = item->object();
            const QRectF box = points(u.geometry);
            if (!box.contains(at))
                continue;
            if (u.kind == int(ObjectKind::Rectangle) && u.filled && (u.code != 0 || box != slot))
                under = u.fill;
            textOver = textOver || u.kind == int(ObjectKind::Field) || u.kind == int(ObjectKind::Label);
        }
        if (!under || textOver)
            continue;
        const QColor shown = render.pixelColor(int(at.x() * kDpi / 72.0), int(at.y() * kDpi / 72.0));
        const int difference = std::abs(shown.red() - under->red()) + std::abs(shown.green() - under->green())
                             + std::abs(shown.blue() - under->blue());
        EXPECT_LE(difference, 12) << "slot " << o.code << " prints " << shown.name().toStdString() << " over "
                                  << under->name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(CalendarLayouts, PrintedPages, ::testing::Range(0, kGroups));

TEST(PrintedPagesCover, EveryCalendarLayout)
{
    EXPECT_EQ(calendarLayouts().size(), 43);
}

}  // namespace
}  // namespace orl::reports::test
