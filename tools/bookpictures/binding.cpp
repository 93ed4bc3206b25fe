#include "binding.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orl::bookpictures {

QImage drawPageShadow(bool spineOnTheRight)
{
    QImage image(440, 340, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, image.width(), 0);
    const QColor light(236, 236, 238), dark(150, 150, 156);
    shade.setColorAt(0, spineOnTheRight ? light : dark);
    shade.setColorAt(0.85, spineOnTheRight ? QColor(220, 220, 223) : light);
    shade.setColorAt(1, spineOnTheRight ? dark : light);
    p.fillRect(image.rect(), shade);
    return image;
}

QImage drawBindingRing()
{
    // The binding lies over the pages' spine edges, in their shadow's colour.
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(QColor(150, 150, 156));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The holes in the two pages, then the wire that joins them over the spine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(QRectF(3, 8, 8, 8));
    p.drawEllipse(QRectF(29, 8, 8, 8));
    QLinearGradient metal(0, 6, 0, 18);
    metal.setColorAt(0, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(150, 152, 160));
    metal.setColorAt(1, QColor(90, 92, 100));
    QPainterPath wire;
    wire.moveTo(7, 12);
    wire.cubicTo(10, 2, 30, 2, 33, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(metal), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
    return image;
}

}  // namespace orl::bookpictures
