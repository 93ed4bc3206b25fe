// Scattered motifs: balloons, eggs, bats, paw prints, snowflakes, leaves.

#include "patterns.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace orl::seed {

namespace {

// Calls draw(position, scale, rotation in degrees) for `count` motifs.
template <typename Draw>
void scatter(Canvas& c, int count, double minScale, double maxScale, double maxTurn, Draw draw)
{
    // Positions reach 40 past each side, so some motifs are cut by the border instead of all
    // keeping clear of it.
    for (int i = 0; i < count; ++i) {
        const QPointF at(c.uniform(-40, c.size.width() + 40), c.uniform(-40, c.size.height() + 40));
        // The save and restore put back pen and brush as well as the transform. A callback may
        // change them freely, and what a painter sets before calling scatter holds at the start of
        // each motif.
        c.painter.save();
        c.painter.translate(at);
        c.painter.rotate(c.uniform(-maxTurn, maxTurn));
        const double s = c.uniform(minScale, maxScale);
        // The callback draws round its own origin in unscaled units. Pen widths scale along with
        // the shapes: a pen of 4 at scale 0.3 comes out 1.2 wide.
        c.painter.scale(s, s);
        draw();
        c.painter.restore();
    }
}

const QColor kPartyColours[] = {{226, 60, 60}, {250, 200, 40}, {60, 170, 80}, {250, 140, 40},
                                {150, 80, 190}, {240, 110, 170}, {60, 130, 220}};
const QColor kPastels[] = {{250, 200, 215}, {200, 230, 250}, {255, 240, 170}, {200, 240, 200},
                           {225, 205, 250}, {255, 215, 180}};
const QColor kAutumn[] = {{220, 110, 30}, {235, 170, 40}, {190, 50, 30}, {150, 80, 35}, {200, 140, 60}};

// N comes from the array itself, so the index covers every entry and a list can grow without a
// change here. A longer list does change which colours a given seed picks.
template <size_t N>
const QColor& pick(Canvas& c, const QColor (&colours)[N])
{
    return colours[c.random.bounded(int(N))];
}

}  // namespace

void paintBalloons(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.25), mix(c.palette.base, Qt::white, 0.6));
    scatter(c, 24, 0.6, 1.4, 15, [&] {
        const QColor colour = pick(c, kPartyColours);
        c.painter.setPen(QPen(withAlpha(QColor(90, 90, 90), 160), 1.5));
        // The string is drawn before the balloon. It starts at y 62, behind the knot that spans 54
        // to 64, so its upper end stays hidden.
        QPainterPath string(QPointF(0, 62));
        string.cubicTo(QPointF(12, 100), QPointF(-12, 130), QPointF(4, 175));
        c.painter.setBrush(Qt::NoBrush);
        c.painter.drawPath(string);
        // The light centre sits up and left of the middle. The knot shares this brush and lies
        // wholly beyond the radius of 70, so it takes the darkest colour.
        QRadialGradient g(QPointF(-14, -20), 70);
        g.setColorAt(0, mix(colour, Qt::white, 0.55));
        g.setColorAt(0.35, colour);
        g.setColorAt(1, mix(colour, Qt::black, 0.3));
        c.painter.setPen(Qt::NoPen);
        c.painter.setBrush(g);
        c.painter.drawEllipse(QPointF(0, 0), 46, 58);
        c.painter.drawPolygon(QPolygonF({QPointF(-7, 64), QPointF(7, 64), QPointF(0, 54)}));
    });
}

void paintEggs(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.35), c.palette.base);
    scatter(c, 40, 1.0, 1.8, 30, [&] {
        const QColor colour = pick(c, kPastels);
        const QRectF egg(-30, -40, 60, 80);
        QPainterPath shape;
        shape.addEllipse(egg);
        c.painter.fillPath(shape, colour);
        c.painter.save();
        // The decoration is drawn wider than the egg and cut to its shape. The inner save and
        // restore end the clip before the outline is drawn; otherwise the outer half of that pen
        // would be lost.
        c.painter.setClipPath(shape);
        QPainterPath zigzag(QPointF(-32, -4));
        // Eight steps of 8 run from x -32 to 32, just past the egg's sides at -30 and 30. Even k
        // goes down to y 6 and odd k back up to -4, so the line ends at its starting height.
        for (int k = 0; k < 8; ++k)
            zigzag.lineTo(-32 + (k + 1) * 8, (k % 2) ? -4 : 6);
        c.painter.setPen(QPen(mix(colour, c.palette.accent, 0.7), 4));
        c.painter.setBrush(Qt::NoBrush);
        c.painter.drawPath(zigzag);
        c.painter.drawLine(QPointF(-32, 20), QPointF(32, 20));
        c.painter.drawLine(QPointF(-32, -24), QPointF(32, -24));
        c.painter.restore();
        c.painter.setPen(QPen(withAlpha(Qt::black, 40), 1.5));
        c.painter.drawEllipse(egg);
    });
}

void paintBats(Canvas& c)
{
    QRadialGradient glow(QPointF(c.size.width() * 0.7, c.size.height() * 0.3), c.size.width() * 0.8);
    glow.setColorAt(0, mix(c.palette.base, QColor(255, 220, 120), 0.45));
    glow.setColorAt(1, mix(c.palette.base, Qt::black, 0.25));
    c.painter.fillRect(QRect(QPoint(0, 0), c.size), glow);
    const QColor ink = mix(c.palette.accent, Qt::black, 0.4);
    // This has to be set before scatter: the body and ears are drawn with the current pen and
    // would otherwise get an outline.
    c.painter.setPen(Qt::NoPen);
    scatter(c, 30, 0.5, 1.3, 25, [&] {
        // This is the right wing only, starting and ending on the line x = 0. Scaling by -1 across
        // mirrors it into the left wing, and the two meet on that line without a gap.
        QPainterPath wing;
        wing.moveTo(0, -4);
        wing.cubicTo(QPointF(20, -22), QPointF(50, -26), QPointF(70, -10));
        wing.quadTo(QPointF(58, -4), QPointF(54, 8));
        wing.quadTo(QPointF(44, -2), QPointF(34, 8));
        wing.quadTo(QPointF(24, -2), QPointF(14, 10));
        wing.lineTo(0, 6);
        c.painter.fillPath(wing, ink);
        c.painter.save();
        c.painter.scale(-1, 1);
        c.painter.fillPath(wing, ink);
        c.painter.restore();
        c.painter.setBrush(ink);
        // The body spans y -12 to 16 and covers the seam of the wings, which runs from -4 to 6.
        // The ears stand on it with their tips at -18.
        c.painter.drawEllipse(QPointF(0, 2), 9, 14);
        c.painter.drawPolygon(QPolygonF({QPointF(-7, -8), QPointF(-4, -18), QPointF(-1, -10)}));
        c.painter.drawPolygon(QPolygonF({QPointF(7, -8), QPointF(4, -18), QPointF(1, -10)}));
    });
}

void paintPawPrints(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.2), c.palette.base);
    c.painter.setPen(Qt::NoPen);
    // The brush is translucent, so overlapping shapes would show darker. The pad and four toes of
    // a print are placed clear of one another and keep one even tone; separate prints may still
    // overlap.
    c.painter.setBrush(withAlpha(c.palette.accent, 120));
    scatter(c, 60, 0.5, 1.0, 40, [&] {
        c.painter.drawEllipse(QPointF(0, 14), 26, 21);
        c.painter.drawEllipse(QPointF(-27, -12), 9, 12);
        c.painter.drawEllipse(QPointF(-10, -26), 9, 12);
        c.painter.drawEllipse(QPointF(10, -26), 9, 12);
        c.painter.drawEllipse(QPointF(27, -12), 9, 12);
    });
}

void paintSnowflakes(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, c.palette.accent, 0.5), mix(c.palette.base, Qt::white, 0.3));
    const QColor snow = withAlpha(Qt::white, 200);
    scatter(c, 45, 0.3, 1.1, 30, [&] {
        c.painter.setPen(QPen(snow, 4, Qt::SolidLine, Qt::RoundCap));
        // Each pass draws the arm that points up, then turns the painter by 60 degrees, so six
        // passes complete the full turn.
        for (int arm = 0; arm < 6; ++arm) {
            c.painter.drawLine(QPointF(0, 0), QPointF(0, -50));
            // The side twigs leave the arm at 20 and 34 and rise by 12, to 32 and 46, which keeps
            // them below the tip at 50.
            for (double along : {-20.0, -34.0}) {
                c.painter.drawLine(QPointF(0, along), QPointF(-12, along - 12));
                c.painter.drawLine(QPointF(0, along), QPointF(12, along - 12));
            }
            c.painter.rotate(60);
        }
    });
    // The pen set inside the callback ended with each motif's restore, so the small flakes need
    // their own pen and brush. They are placed in the picture's coordinates and not scaled.
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(withAlpha(Qt::white, 150));
    for (int i = 0; i < 500; ++i)
        c.painter.drawEllipse(QPointF(c.uniform(0, c.size.width()), c.uniform(0, c.size.height())), 2, 2);
}

void paintLeaves(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.1), mix(c.palette.base, Qt::black, 0.25));
    // A turn of up to 180 either way lets leaves point in every direction.
    scatter(c, 70, 0.5, 1.2, 180, [&] {
        const QColor colour = pick(c, kAutumn);
        // Two mirrored curves run from the base at y 50 to the tip at -55 and back, which closes
        // the shape.
        QPainterPath leaf(QPointF(0, 50));
        leaf.cubicTo(QPointF(-40, 20), QPointF(-30, -30), QPointF(0, -55));
        leaf.cubicTo(QPointF(30, -30), QPointF(40, 20), QPointF(0, 50));
        QLinearGradient g(0, -55, 0, 50);
        g.setColorAt(0, mix(colour, Qt::white, 0.2));
        g.setColorAt(1, mix(colour, Qt::black, 0.25));
        c.painter.fillPath(leaf, g);
        c.painter.setPen(QPen(mix(colour, Qt::black, 0.45), 2.5));
        // The midrib goes on 20 past the base as the stalk and stops 10 short of the tip.
        c.painter.drawLine(QPointF(0, 70), QPointF(0, -45));
        for (double y : {-25.0, -5.0, 15.0}) {
            c.painter.drawLine(QPointF(0, y + 10), QPointF(-18, y - 6));
            c.painter.drawLine(QPointF(0, y + 10), QPointF(18, y - 6));
        }
    });
}

}  // namespace orl::seed
