/*
 * Draws a small outlined box whose colour can be changed while an upload runs; setting the colour
 * schedules a repaint, which then fills the box with it.
 */
#include "order/uploadmarker.h"

#include <QPainter>

namespace orl::order {

UploadMarker::UploadMarker(const QString& name, QColor fill, QWidget* parent)
    : QWidget(parent), fill_(fill)
{
    setObjectName(name);
    setMinimumSize(sizeHint());
}

void UploadMarker::setFillColor(const QColor& color)
{
    fill_ = color;
    update();
}

void UploadMarker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(fill_);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so an 18 by 14 box is
    // drawn as 17 by 13 to keep its right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace orl::order
