/*
 * Sets a text object's string inside its box and draws it. printedFont, wantedPoints and
 * floorPoints turn the layout's settings into a font and its size limits. setLines then fits the
 * text, breaks it into lines and places them; printedBlock and paint both use its result, so they
 * agree on the placing before paint adds any shift. fittedSize measures a text by itself, without
 * regard to its group.
 */
#include "platform/report/items.h"

#include "platform/report/textfit.h"
#include "platform/report/typefaces.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

namespace orl::report {

namespace {
constexpr double kFallbackPoints = 10.0;
// The smallest size a text shrinks to before it is shortened.
constexpr double kFloorPoints = 6.0;

// Day texts are joined with carriage returns; fixed-width fields carry
// trailing blanks that would push right-aligned text off its edge.
QString printable(const QString& text)
{
    QString out = text;
    // The pair goes first: turning single carriage returns first would make "a\r\nb" two line
    // breaks, and so add an empty line.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    qsizetype end = out.size();
    while (end > 0 && out[end - 1].isSpace())
        --end;
    out.truncate(end);
    return out;
}

// The layout's size in the points a font takes on this device, so the text
// covers the same share of the page at every resolution.
double devicePoints(double points, const PaintContext& context, const QPaintDevice& device)
{
    // With a scale of 600 dots per inch, 12 points cover 100 pixels; a device that reports 96
    // needs 75 points for them, one that reports 600 needs 12.
    return context.scale.pointsToDevice(points) * kPointsPerInch / device.logicalDpiY();
}

}  // namespace

QFont printedFont(const LayoutObject& o)
{
    QFont font(installedFamily(o.fontFace));
    font.setBold(o.fontStyle == int(FontStyle::Bold) || o.fontStyle == int(FontStyle::BoldItalic));
    font.setItalic(o.fontStyle == int(FontStyle::Italic) || o.fontStyle == int(FontStyle::BoldItalic));
    // Kerning and hinting would make widths differ from device to device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double wantedPoints(const LayoutObject& o)
{
    const double points = o.fontSize > 0 ? o.fontSize : kFallbackPoints;
    return points * (o.sizeScale > 0 ? o.sizeScale : 1.0);
}

double floorPoints(const LayoutObject& o)
{
    // The floor never exceeds the wanted size: a text set at 12 points with a sizeScale of 0.4
    // wants 4.8, so its floor is 4.8 and not 6.
    return std::min(wantedPoints(o), o.minFontSize > 0 ? o.minFontSize : kFloorPoints);
}

// The result is in device points, not layout points, and is the wanted size when the text is empty
// or fits as it is.
double TextItem::fittedSize(QPainter& painter, const PaintContext& context) const
{
    const QString text = printable(text_);
    const LayoutObject& o = object();
    QPaintDevice& device = *painter.device();
    QFont font = printedFont(o);
    font.setPointSizeF(devicePoints(wantedPoints(o), context, device));
    if (text.isEmpty())
        return font.pointSizeF();
    return fitText(text, font, context.scale.toDevice(o.geometry).size(), o.wordWrap,
                   devicePoints(floorPoints(o), context, device), &device)
        .pointSize;
}

namespace {

// Where each line of a text stands on the device, at its set size.
struct SetLines {
    QFont font;
    std::vector<std::pair<QPointF, QString>> lines;  // baseline start, text
    QRectF block;
};

SetLines setLines(const TextItem& item, const QString& text, QPaintDevice& device, const PaintContext& context)
{
    const LayoutObject& o = item.object();
    QFont font = printedFont(o);
    font.setPointSizeF(devicePoints(wantedPoints(o), context, device));
    const QRectF box = context.scale.toDevice(o.geometry);
    const double floor = devicePoints(floorPoints(o), context, device);

    // Stays null when the object has no group or the group has no size yet; the text is then
    // fitted alone.
    const double* groupSize = nullptr;
    if (!o.fitGroup.isEmpty() && context.groupSizes) {
        const auto found = context.groupSizes->find(o.fitGroup);
        if (found != context.groupSizes->end())
            groupSize = &found->second;
    }
    FittedText fitted =
        groupSize ? setText(text, font, box.size(), o.wordWrap, std::min(font.pointSizeF(), *groupSize), &device)
                  : fitText(text, font, box.size(), o.wordWrap, floor, &device);
    // Must come before the balancing and the metrics below, which measure with this font.
    font.setPointSizeF(fitted.pointSize);
    // Centred lines of a wrapped text are made even, so no last word stands alone.
    if (o.alignment == Alignment::Centre && o.wordWrap && !fitted.shortened && fitted.lines.size() > 1)
        fitted.lines = balancedLines(text, font, box.width(), &device);

    const QFontMetricsF metrics(font, &device);
    // The first line counts its full height, later ones the line spacing: three lines of height 20
    // and spacing 24 make 20 + 48 = 68.
    const double block = metrics.height() + metrics.lineSpacing() * double(fitted.lines.size() - 1);
    double y = box.top();
    // A block taller than its box runs over equally at both ends when centred, and over the top
    // edge when set to the bottom.
    if (o.verticalAlignment == VerticalAlignment::Middle)
        y = box.center().y() - block / 2;
    else if (o.verticalAlignment == VerticalAlignment::Bottom)
        y = box.bottom() - block;
    SetLines out{font, {}, {}};
    const double top = y;
    // The edges start crossed over, so the first line sets both and later lines can only widen
    // them.
    double left = box.right(), right = box.left();
    for (const QString& line : fitted.lines) {
        const double width = metrics.horizontalAdvance(line);
        double x = box.left();
        if (o.alignment == Alignment::Right)
            x = box.right() - width;
        else if (o.alignment == Alignment::Centre)
            x = box.center().x() - width / 2;
        // drawText takes the baseline, hence the ascent added to the top of the line.
        out.lines.emplace_back(QPointF(x, y + metrics.ascent()), line);
        left = std::min(left, x);
        right = std::max(right, x + width);
        y += metrics.lineSpacing();
    }
    out.block = QRectF(QPointF(left, top), QPointF(right, top + block));
    return out;
}

}  // namespace

// Gives the area the lines take up, often smaller than the box, and without the shift that paint
// applies from the hugging map.
QRectF TextItem::printedBlock(QPainter& painter, const PaintContext& context) const
{
    const QString text = printable(text_);
    if (text.isEmpty())
        return {};
    return setLines(*this, text, *painter.device(), context).block;
}

void TextItem::paint(QPainter& painter, const PaintContext& context) const
{
    const QString text = printable(text_);
    if (text.isEmpty())
        return;
    const SetLines set = setLines(*this, text, *painter.device(), context);
    painter.save();
    if (context.hugging) {
        const auto moved = context.hugging->moved.find(this);
        // The shift is vertical and comes after the fitting, so it changes neither size nor line
        // breaks.
        if (moved != context.hugging->moved.end())
            painter.translate(0, moved->second);
    }
    painter.setFont(set.font);
    painter.setPen(object().pen);
    for (const auto& [origin, line] : set.lines)
        painter.drawText(origin, line);
    painter.restore();
}

}  // namespace orl::report
