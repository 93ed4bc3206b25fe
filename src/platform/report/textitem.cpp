#include "platform/report/items.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace orl::report {

namespace {
constexpr double kFallbackPoints = 10.0;
const char* const kFallbackFace = "Arial";

// Day texts are joined with carriage returns; fixed-width fields carry
// trailing blanks that would push right-aligned text off its edge.
QString printable(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    qsizetype end = out.size();
    while (end > 0 && out[end - 1].isSpace())
        --end;
    out.truncate(end);
    return out;
}

// A field on one line that is wider than its box gets a smaller font, so a
// narrow column's heading is printed whole instead of running into the next;
// a little room stays free at the edges so neighbours do not touch.
void shrinkToWidth(QFont& font, QPaintDevice& device, const QString& text, double boxWidth)
{
    const double width = boxWidth * 0.92;
    const double needed = QFontMetricsF(font, &device).horizontalAdvance(text);
    if (needed <= width || needed <= 0 || width <= 0)
        return;
    // Glyph widths do not scale exactly with the size: step down until it fits.
    double size = font.pointSizeF() * width / needed;
    for (int step = 0; step < 8 && size > 0.5; ++step) {
        font.setPointSizeF(size);
        if (QFontMetricsF(font, &device).horizontalAdvance(text) <= width)
            return;
        size *= 0.97;
    }
}

int alignmentFlags(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}
}  // namespace

void TextItem::paint(QPainter& painter, const PaintContext& context) const
{
    const QString text = printable(text_);
    if (text.isEmpty())
        return;
    const LayoutObject& o = object();
    QFont font(o.fontFace.trimmed().isEmpty() ? QString::fromLatin1(kFallbackFace) : o.fontFace.trimmed());
    const double points = o.fontSize > 0 ? o.fontSize : kFallbackPoints;
    // Sized in this page's pixels, whatever resolution the device reports.
    const double pixels = context.scale.pointsToDevice(points);
    font.setPointSizeF(pixels * kPointsPerInch / painter.device()->logicalDpiY());
    font.setBold(o.fontStyle == int(FontStyle::Bold) || o.fontStyle == int(FontStyle::BoldItalic));
    font.setItalic(o.fontStyle == int(FontStyle::Italic) || o.fontStyle == int(FontStyle::BoldItalic));

    const QRectF box = context.scale.toDevice(o.geometry);
    if (o.kind == int(ObjectKind::Field) && !o.wordWrap && !text.contains(u'\n'))
        shrinkToWidth(font, *painter.device(), text, box.width());
    int flags = alignmentFlags(o.alignment) | Qt::AlignTop;
    if (o.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(o.pen);
    painter.drawText(box, flags, text);
    painter.restore();
}

}  // namespace orl::report
