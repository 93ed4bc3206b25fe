#include "platform/report/items.h"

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
