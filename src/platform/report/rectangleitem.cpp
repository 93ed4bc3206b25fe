/*
 * Draws a filled or outlined rectangle, square or rounded, settling first whether there is
 * anything to draw, then which box applies (one from the hugging map replaces the layout's), then
 * how far the outline moves inward.
 */
#include "platform/report/items.h"

#include <QPainter>
#include <algorithm>

namespace orl::report {

namespace {
constexpr int kRoundest = 99;
}

// The outline is drawn inside the box, so a frame never spills over the
// picture or text next to it.
void RectangleItem::paint(QPainter& painter, const PaintContext& context) const
{
    const LayoutObject& o = object();
    const double width = o.penSize > 0 ? context.scale.pointsToDevice(o.penSize) : 0.0;
    if (width == 0 && !o.filled)
        return;
    QRectF box = context.scale.toDevice(o.geometry);
    if (context.hugging) {
        const auto hugged = context.hugging->boxes.find(this);
        if (hugged != context.hugging->boxes.end())
            box = hugged->second;
    }
    if (box.isEmpty())
        return;
    // A pen straddles its path: at width 4, a box from 0 to 100 is drawn from 2 to 98 and inks 0
    // to 100.
    box.adjust(width / 2, width / 2, -width / 2, -width / 2);
    painter.save();
    painter.setPen(width > 0 ? QPen(o.pen, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                             : QPen(Qt::NoPen));
    painter.setBrush(o.filled ? QBrush(o.fill) : QBrush(Qt::NoBrush));
    const int curvature = std::clamp(o.curvature, 0, kRoundest);
    if (curvature > 0) {
        // The roundest corner takes half the shorter side: a 200 by 100 box gets radius 50 at
        // curvature 99, about 16.7 at 33.
        const double radius = std::min(box.width(), box.height()) / 2 * curvature / kRoundest;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
    painter.restore();
}

}  // namespace orl::report
