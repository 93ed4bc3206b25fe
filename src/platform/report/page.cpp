/*
 * Evaluates a layout into a Page of items, then measures and paints those items. runLayout
 * resolves the expressions and picture files once, so later painting needs neither the tables nor
 * the screen. Painting takes two passes: measure settles what items need to know of one another,
 * the shared sizes of fit groups and the closing rectangles, and puts pointers to the results in
 * the PaintContext; only then are the items painted. paintPage and printedPlaces both go through
 * measure, so reported places agree with the print. renderPage is paintPage on a fresh white
 * image.
 */
#include "platform/report/page.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/items.h"
#include "platform/report/layout.h"
#include "platform/report/problems.h"

#include "platform/report/picturedrawer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orl::report {

// The two source functions hold this call's page, layout, values and log by reference, so they may
// be called only while the run lasts.
Page runLayout(const Layout& layout, const RunValues& values, ProblemLog& problems)
{
    Page page;
    ItemSources sources;
    // No value means the expression failed and has been reported under the object's row; a blank
    // text is a valid result and is not reported.
    sources.evaluate = [&](const LayoutObject& object) -> std::optional<QString> {
        const Evaluation result =
            Expression::parse(object.expr).evaluate(values.tables, values.screen);
        if (!result.ok()) {
            problems.report(layout.name, object.row,
                            QStringLiteral("%1 (in \"%2\")").arg(result.error, object.expr));
            return std::nullopt;
        }
        return displayText(result.value);
    };
    sources.pictureFile = [&](const QString& stored) {
        const QString file = values.pictureFile ? values.pictureFile(stored) : QString();
        if (file.isEmpty())
            return file;
        // A damaged photo would print grey where its data ends: its slot
        // stays empty and the user is told which file it was.
        std::optional<QString> damage;
        // Normally the run waits for the check of the photo. When the target checks, a verdict
        // that is already there is still used, but result() is asked only after isFinished(), so
        // the run does not stop for a check still going on.
        if (!values.picturesCheckedByTarget)
            damage = imaging::jpegDamage(file);
        else if (const auto verdict = imaging::jpegDamageLater(file); verdict.isFinished())
            damage = verdict.result();
        if (damage) {
            problems.reportDamagedPicture(file, *damage);
            page.damagedPictures.emplace(file, *damage);
            return QString();
        }
        return file;
    };

    page.layoutName = layout.name;
    page.size = layout.pageSize;
    page.bleed = layout.bleed;
    // The function holds the log by reference and is copied along with the page, so a kept copy
    // must not call it once the log is gone.
    if (values.picturesCheckedByTarget)
        page.tellDamagedPicture = [&problems](const QString& file, const QString& why) {
            problems.reportDamagedPicture(file, why);
        };
    for (const LayoutObject& object : layout.objects) {
        // The condition is evaluated on a copy of the object, so a failure is reported under the
        // same row but quotes the condition's own text. The test is on text, not truth: a result
        // of "0" shows the object, while spaces alone hide it.
        if (!object.showIf.isEmpty()) {
            LayoutObject condition = object;
            condition.expr = object.showIf;
            const auto shown = sources.evaluate(condition);
            if (!shown || shown->trimmed().isEmpty())
                continue;
        }
        // Items keep the order of the layout's objects, which is also the order they are painted
        // in; an object for which makeItem gives null leaves no gap.
        if (auto item = makeItem(object, sources))
            page.items.push_back(std::move(item));
    }
    return page;
}

namespace {

// How far above a closing frame a text counts as its heading (units).
constexpr int kHeadingGap = 2500;

// A rectangle that closes about its texts keeps its margins above the first
// line and below the last, and shrinks evenly from both sides, so texts set
// in its middle stay there; a heading standing on it moves down with its top
// edge, and the two stay centred where they were. One whose texts are all
// blank prints nothing (an empty box); one that holds no text keeps its size.
Hugging hugTexts(const Page& page, QPainter& painter, const PaintContext& context)
{
    // toDevice is given a rectangle here, so the gap is turned into device units by way of a
    // square's height.
    const double headingGap = context.scale.toDevice(QRect(0, 0, kHeadingGap, kHeadingGap)).height();
    Hugging out;
    for (const auto& item : page.items) {
        const LayoutObject& frame = item->object();
        if (!frame.hugsText || frame.kind != int(ObjectKind::Rectangle))
            continue;
        const QRectF box = context.scale.toDevice(frame.geometry);
        bool holdsText = false;
        QRectF lines;
        // The box height is the upper bound for both margins; each text inside narrows them to the
        // smallest distance found. Blank texts count here too, since they are measured before
        // their lines are looked at.
        double above = box.height(), below = box.height();
        for (const auto& other : page.items) {
            const auto* text = dynamic_cast<const TextItem*>(other.get());
            if (!text || !frame.geometry.contains(text->object().geometry))
                continue;
            const QRectF textBox = context.scale.toDevice(text->object().geometry);
            above = std::min(above, textBox.top() - box.top());
            below = std::min(below, box.bottom() - textBox.bottom());
            holdsText = true;
            const QRectF block = text->printedBlock(painter, context);
            if (!block.isEmpty())
                lines = lines.isEmpty() ? block : lines.united(block);
        }
        // Without an entry in boxes a rectangle keeps its layout size, whereas the empty entry
        // below stands for one that prints nothing. Neither case moves a heading.
        if (!holdsText)
            continue;
        if (lines.isEmpty()) {
            out.boxes.emplace(item.get(), QRectF());
            continue;
        }
        const double height = std::min(box.height(), lines.height() + above + below);
        const double shrink = (box.height() - height) / 2;
        out.boxes.emplace(item.get(), box.adjusted(0, shrink, 0, -shrink));
        for (const auto& other : page.items) {
            const auto* heading = dynamic_cast<const TextItem*>(other.get());
            if (!heading)
                continue;
            const QRectF textBox = context.scale.toDevice(heading->object().geometry);
            const double gap = box.top() - textBox.bottom();
            // The gap is measured to the box's top edge before shrinking. A text that only touches
            // the box's side edge in line is no heading of it, and one standing on two closing
            // boxes takes the shrink of the later one.
            if (gap >= 0 && gap <= headingGap && textBox.left() < box.right() && textBox.right() > box.left())
                out.moved[heading] = shrink;
        }
    }
    return out;
}

}  // namespace

namespace {

// What the painting of each item needs to know of the others: the one size
// of each fit group, and the rectangles that close about their texts.
struct PageMeasures {
    std::map<QString, double> groupSizes;
    Hugging hugging;
};

// Group sizes come first and are put in the context before hugTexts, because the printed lines it
// measures are laid out with that context. A group takes its smallest member's size: 12, 9 and 10
// give 9. The context ends up pointing into `out`, which therefore has to outlive its use.
void measure(const Page& page, QPainter& painter, PaintContext& context, PageMeasures& out)
{
    for (const auto& item : page.items) {
        const auto* text = dynamic_cast<const TextItem*>(item.get());
        if (!text || text->object().fitGroup.isEmpty())
            continue;
        const double size = text->fittedSize(painter, context);
        auto [entry, added] = out.groupSizes.emplace(text->object().fitGroup, size);
        if (!added)
            entry->second = std::min(entry->second, size);
    }
    context.groupSizes = &out.groupSizes;
    out.hugging = hugTexts(page, painter, context);
    context.hugging = &out.hugging;
}

}  // namespace

// The measures are worked out anew on each call, as they depend on the scale and the painter; the
// page itself is not changed and can be painted again at another scale.
void paintPage(const Page& page, QPainter& painter, const UnitScale& scale, PictureDrawer& pictures)
{
    PaintContext context{scale, pictures, nullptr};
    PageMeasures measures;
    measure(page, painter, context, measures);
    for (const auto& item : page.items)
        item->paint(painter, context);
}

PrintedPlaces printedPlaces(const Page& page, QPainter& painter, const UnitScale& scale)
{
    // Needed only because a PaintContext must refer to a drawer; no item is painted here.
    RasterPictureDrawer pictures;
    PaintContext context{scale, pictures, nullptr};
    PageMeasures measures;
    measure(page, painter, context, measures);
    PrintedPlaces out;
    for (const auto& item : page.items)
        if (const auto* text = dynamic_cast<const TextItem*>(item.get()))
            if (const QRectF block = text->printedBlock(painter, context); !block.isEmpty())
                out.textBlocks.emplace(item->object().row, block);
    // Item pointers become layout rows here, so the result can be used without the page. Should
    // two items share a row, the first one met is kept.
    for (const auto& [item, box] : measures.hugging.boxes)
        out.huggedBoxes.emplace(item->object().row, box);
    for (const auto& [item, by] : measures.hugging.moved)
        out.moved.emplace(item->object().row, by);
    return out;
}

}  // namespace orl::report

namespace orl::report {

QImage renderPage(const Page& page, double dotsPerInch)
{
    const QSizeF pixels = UnitScale(dotsPerInch).toDevice(page.size);
    // At least one pixel each way, so that a page size that rounds to zero still gives an image
    // that can be painted on.
    QImage image(std::max(1, int(std::lround(pixels.width()))), std::max(1, int(std::lround(pixels.height()))),
                 QImage::Format_RGB32);
    // An inch is 0.0254 m: 96 dots per inch become 3780 per metre.
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RasterPictureDrawer pictures;
    paintPage(page, painter, UnitScale(dotsPerInch), pictures);
    return image;
}

}  // namespace orl::report
