/*
 * Paints a small scene with QPainter and returns it as a QImage: sky, the edge of a globe, a
 * ground dish sending waves, and a satellite. The painters share one QPainter and run back to
 * front, since each paints over what is already there. Sky and globe scale with the image's width
 * and height, while dish and satellite are measured in a common `unit`. Pen and brush carry over
 * between steps, so each step sets what it needs.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

namespace orl::seed {

namespace {

// Night sky with a few stars.
void paintSky(QPainter& p, const QSizeF& size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(14, 28, 66));
    sky.setColorAt(1, QColor(44, 92, 158));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    QRandomGenerator random(7);  // the same stars on every build
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height() * 0.7));
        const double r = 0.5 + random.generateDouble() * 0.9;
        // bounded(130) yields 0 to 129, so opacity runs from 110 to 239 and no star is fully
        // opaque.
        p.setBrush(QColor(255, 255, 255, 110 + random.bounded(130)));
        p.drawEllipse(at, r, r);
    }
}

// A curve of the Earth in the lower left, with land and a glow of air.
void paintEarth(QPainter& p, const QPointF& centre, double radius)
{
    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    QRadialGradient sea(centre + QPointF(radius * 0.3, -radius * 0.6), radius * 1.2);
    sea.setColorAt(0, QColor(86, 170, 230));
    sea.setColorAt(1, QColor(18, 66, 136));
    p.fillPath(globe, sea);
    // The clip keeps land inside the globe. It has to be undone before the rim is stroked, or the
    // outer half of that line would be cut off.
    p.save();
    p.setClipPath(globe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(78, 158, 88));
    p.drawEllipse(centre + QPointF(-radius * 0.2, -radius * 0.9), radius * 0.3, radius * 0.11);
    p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.78), radius * 0.16, radius * 0.09);
    p.drawEllipse(centre + QPointF(radius * 0.15, -radius * 0.72), radius * 0.1, radius * 0.05);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 215, 255, 150), radius * 0.03));
    p.drawEllipse(centre, radius, radius);
}

// A small dish on the ground and the waves it sends up towards `target`.
void paintUplink(QPainter& p, const QPointF& station, const QPointF& target, double unit)
{
    const QPointF towards = target - station;
    // Image y grows downwards, so it is negated to get a counter-clockwise angle, as drawArc
    // expects. In a 180 by 150 image the offset is (64.8, -61.5), giving about 43.5 degrees.
    const double angle = std::atan2(-towards.y(), towards.x()) * 180.0 / M_PI;
    p.save();
    p.translate(station);
    // rotate() turns clockwise, and the dish below is drawn opening straight up, which is 90
    // degrees. An angle of 43.5 therefore needs a turn of 46.5.
    p.rotate(-angle + 90);
    p.setPen(QPen(QColor(60, 60, 70), unit * 1.2));
    p.setBrush(QColor(235, 235, 240));
    // Angles are in sixteenths of a degree; starting at 180 and spanning 180 gives the lower half
    // of the ellipse, flat side up.
    p.drawChord(QRectF(-unit * 7, -unit * 4, unit * 14, unit * 8), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0, unit * 4), QPointF(0, unit * 9));
    p.restore();

    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Radii are 13, 20 and 27 units, with opacity falling through 200, 145 and 90 as the waves
        // spread.
        const double r = unit * (6 + 7 * i);
        p.setPen(QPen(QColor(255, 206, 84, 255 - 55 * i), unit * 2, Qt::SolidLine, Qt::RoundCap));
        // Starting 28 degrees before the angle and spanning 56 centres each arc on the target.
        p.drawArc(QRectF(station.x() - r, station.y() - r, 2 * r, 2 * r), int((angle - 28) * 16), 56 * 16);
    }
}

// Three upright lines and one across divide the panel into eight cells.
void paintPanel(QPainter& p, const QRectF& panel, double unit)
{
    QLinearGradient cells(panel.topLeft(), panel.bottomRight());
    cells.setColorAt(0, QColor(52, 96, 190));
    cells.setColorAt(1, QColor(22, 42, 112));
    p.setPen(QPen(QColor(190, 205, 230), unit));
    p.setBrush(cells);
    p.drawRect(panel);
    p.setPen(QPen(QColor(130, 160, 220), unit * 0.6));
    for (int i = 1; i < 4; ++i) {
        const double x = panel.left() + panel.width() * i / 4;
        p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    }
    p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
}

// The satellite, drawn around the origin: gold body, two solar panels on
// struts, an aerial on top and a dish facing down.
void paintSatellite(QPainter& p, double unit)
{
    const QRectF body(-unit * 13, -unit * 9, unit * 26, unit * 18);
    p.setPen(QPen(QColor(200, 205, 215), unit * 1.4));
    // The strut spans -20 to 20 units, meeting the panels' inner edges; the body, painted later,
    // hides its middle.
    p.drawLine(QPointF(body.left() - unit * 7, 0), QPointF(body.right() + unit * 7, 0));
    paintPanel(p, QRectF(body.left() - unit * 41, -unit * 8, unit * 34, unit * 16), unit);
    paintPanel(p, QRectF(body.right() + unit * 7, -unit * 8, unit * 34, unit * 16), unit);

    p.setPen(QPen(QColor(200, 205, 215), unit));
    p.drawLine(QPointF(0, body.top()), QPointF(0, body.top() - unit * 8));
    p.setBrush(QColor(255, 90, 70));
    p.drawEllipse(QPointF(0, body.top() - unit * 9), unit * 1.8, unit * 1.8);

    QLinearGradient gold(body.topLeft(), body.bottomLeft());
    gold.setColorAt(0, QColor(246, 212, 112));
    gold.setColorAt(1, QColor(176, 124, 42));
    p.setPen(QPen(QColor(96, 64, 22), unit));
    p.setBrush(gold);
    p.drawRoundedRect(body, unit * 3, unit * 3);
    p.setPen(QPen(QColor(120, 84, 30), unit * 0.6));
    p.drawLine(QPointF(body.left() + unit * 4, body.center().y()), QPointF(body.right() - unit * 4, body.center().y()));

    p.setPen(QPen(QColor(70, 70, 80), unit));
    p.setBrush(QColor(232, 232, 238));
    p.drawChord(QRectF(-unit * 8, body.bottom() - unit * 1, unit * 16, unit * 10), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0, body.bottom() + unit * 4), QPointF(0, body.bottom() + unit * 8));
}

}  // namespace

QImage drawUploadPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the shapes undistorted and fitting both ways: 360 by 240 gives
    // min(2, 1.6) = 1.6.
    const double unit = std::min(size.width() / 180.0, size.height() / 150.0);
    const QSizeF area(size);
    paintSky(p, area);
    // The centre lies below the image, so only a cap shows, its top at 1.62 - 0.95 = 0.67 of the
    // height.
    paintEarth(p, QPointF(area.width() * 0.2, area.height() * 1.62), area.height() * 0.95);

    const QPointF satellite(area.width() * 0.64, area.height() * 0.33);
    paintUplink(p, QPointF(area.width() * 0.28, area.height() * 0.74), satellite, unit);
    // Moving the origin first makes the tilt turn the satellite about its own centre. The uplink
    // uses image coordinates, so it must be painted before this.
    p.translate(satellite);
    p.rotate(-22);
    paintSatellite(p, unit);
    return image;
}

}  // namespace orl::seed
