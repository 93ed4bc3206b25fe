// Every calendar page read back as a print shop checks it: texts inside
// their boxes and the trim's safe area, one size for one row of weekday
// headings, no sixth week row for a five-row month, trim and bleed boxes,
// photo slots in the shape their picture dialog crops.

#include "sampleproject.h"

#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/report/units.h"

#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <set>
#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using report::ObjectKind;

struct Word {
    QString text;
    QRectF box;  // points, from the page's top-left corner
};

QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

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

constexpr double kSafe = 9.0;        // 0.125 in inside the trim
constexpr double kBleedPoints = 10.44;  // 0.145 in, the wall pages' bleed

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

class PrintedPages : public SampleProject {
protected:
    PrintedPages() { useLongDayTexts(); }

    std::vector<std::shared_ptr<const report::PageItem>> itemsOf(const QString& layout)
    {
        const auto page = engine.run(layout, {&session, &screen});
        EXPECT_TRUE(page) << layout.toStdString();
        return page ? page->items : std::vector<std::shared_ptr<const report::PageItem>>{};
    }
};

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

TEST_F(PrintedPages, EveryCalendarPageMeetsThePrintShopsChecks)
{
    QStringList layouts;
    for (const QString& name : shippedLayouts())
        if (!name.startsWith("book") && !name.startsWith("card") && !name.startsWith("poster"))
            layouts << name;
    ASSERT_EQ(layouts.size(), 43);

    for (const QString& name : layouts) {
        SCOPED_TRACE(name.toStdString());
        const QString pdf = writeSamplePage(name);
        ASSERT_FALSE(pdf.isEmpty());
        keepPage(pdf);
        const auto items = itemsOf(name);
        const auto words = wordsOf(pdf);
        auto boxes = boxesOf(pdf);
        const report::Layout layout = report::readLayout(builtLayout(name));
        const QRectF page = points(QRect(QPoint(0, 0), layout.pageSize));

        // The page's boxes: at the origin; with bleed, the trim inside it.
        const bool bleeds = layout.pageSize == QSize(112900, 87900);
        EXPECT_EQ(boxes["MediaBox"], QStringLiteral("0.00 0.00 %1 %2").arg(page.width(), 0, 'f', 2).arg(page.height(), 0, 'f', 2));
        const double bleed = bleeds ? kBleedPoints : 0.0;
        const QRectF trim = page.adjusted(bleed, bleed, -bleed, -bleed);
        EXPECT_EQ(boxes["TrimBox"], QStringLiteral("%1 %2 %3 %4")
                                        .arg(trim.left(), 0, 'f', 2).arg(page.height() - trim.bottom(), 0, 'f', 2)
                                        .arg(trim.right(), 0, 'f', 2).arg(page.height() - trim.top(), 0, 'f', 2));
        EXPECT_EQ(boxes["BleedBox"], boxes["MediaBox"]);
        const QRectF safe = trim.adjusted(kSafe, kSafe, -kSafe, -kSafe);

        // Every word lies in the box of a text that holds it, and in the safe area.
        std::vector<std::pair<QString, QRectF>> texts;
        for (const auto& item : items)
            if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()))
                texts.emplace_back(QString(text->text()).replace('\r', ' ').simplified(), points(text->object().geometry));
        for (const Word& w : words) {
            const QString bare = QString(w.text).remove(QChar(0x2026));
            bool placed = false;
            for (const auto& [text, box] : texts)
                placed = placed || (text.contains(bare) && inside(w.box, box, 1.0));
            EXPECT_TRUE(placed) << "\"" << w.text.toStdString() << "\" at " << w.box.x() << "," << w.box.y()
                                << " lies outside the box of its text";
            EXPECT_TRUE(inside(w.box, safe, 0.5)) << "\"" << w.text.toStdString() << "\" at " << w.box.x() << ","
                                                  << w.box.y() << " is within 0.125 in of the trim";
        }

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
        std::map<int, std::set<int>> headingHeights;  // row top -> word heights in hundredths of a point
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

        // March 2026 takes five week rows: nothing is drawn in the sixth.
        const report::LayoutObject* cell29 = nullptr;
        const report::LayoutObject* cell36 = nullptr;
        for (const auto& o : layout.objects) {
            if (o.expr.compare("SCREEN.sday29", Qt::CaseInsensitive) == 0)
                cell29 = &o;
            if (o.expr.compare("SCREEN.sday36", Qt::CaseInsensitive) == 0)
                cell36 = &o;
        }
        if (cell29 && cell36) {
            const QRectF five = points(cell29->geometry), six = points(cell36->geometry);
            const double pitch = six.top() - five.top();
            const QRectF sixth(page.left(), six.top() + pitch * 0.05, page.width(), pitch * 0.6);
            const QRectF cells(six.left() - pitch * 0.1, sixth.top(), page.right() - six.left(), sixth.height());
            for (const auto& item : items) {
                const auto& o = item->object();
                const QRectF box = points(o.geometry).adjusted(-0.01, -0.01, 0.01, 0.01);
                const bool ground = (o.kind == int(ObjectKind::Rectangle) && o.penSize <= 0)
                                 || o.kind == int(ObjectKind::Picture);
                const bool background = ground && box.top() < five.top() + pitch * 0.5;
                const bool lineOrFrame = o.kind == int(ObjectKind::Line) || (o.kind == int(ObjectKind::Rectangle) && o.penSize > 0);
                static const QRegularExpression rowItem("^(SCREEN\\.SDAY|SCREEN\\.DIMG|PHONENUMBERS\\.SEDIT|DAYS\\.NAME)",
                                                        QRegularExpression::CaseInsensitiveOption);
                // Across the page a week row's own texts and lines; over the
                // grid's columns anything but the page's backgrounds.
                const bool ofTheRow = lineOrFrame || rowItem.match(o.expr).hasMatch();
                if ((ofTheRow && box.intersects(sixth)) || (!background && box.intersects(cells)))
                    ADD_FAILURE() << name.toStdString() << ": drawn in the sixth week row: kind " << o.kind << " \""
                                  << o.expr.toStdString() << "\" at " << box.x() << "," << box.y();
            }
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
                                                  << aspect << " where its dialog crops " << crop;
        }
    }
}

}  // namespace
}  // namespace orl::reports::test
