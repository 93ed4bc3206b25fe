#include "platform/report/items.h"

#include <QPainter>
#include <cmath>

namespace orl::report {

// A line runs from the top-left to the bottom-right corner of its box; a
// horizontal line has no height. With offset 0 the pen grows to the right of
// a vertical and below a horizontal line, with offset 1 it is centred on it.
void LineItem::paint(QPainter& painter, const PaintContext& context) const
{
    const LayoutObject& o = object();
    if (o.penSize <= 0)
        return;
    const double width = context.scale.pointsToDevice(o.penSize);
    const QRectF box = context.scale.toDevice(o.geometry);
    QPointF from = box.topLeft();
    QPointF to = box.bottomRight();
    if (o.offset != 1) {
        const QPointF shift = box.height() == 0 ? QPointF(0, width / 2)
                            : box.width() == 0  ? QPointF(width / 2, 0)
                                                : QPointF();
        from += shift;
        to += shift;
    }
    QPen pen(o.pen, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

}  // namespace orl::report
