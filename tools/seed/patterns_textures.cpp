// Textures: surfaces without a motif.

#include "patterns.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace orl::seed {

namespace {

// Each dot takes a random share between the two colours and a random alpha and radius. Centres lie
// inside the picture, so only dots near the border are cut. The pen is left off and the brush
// changed for whatever is painted next.
void scatterDots(Canvas& c, int count, double minRadius, double maxRadius, const QColor& from, const QColor& to,
                 int minAlpha, int maxAlpha)
{
    c.painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        c.painter.setBrush(withAlpha(mix(from, to, c.uniform(0, 1)), int(c.uniform(minAlpha, maxAlpha))));
        const double r = c.uniform(minRadius, maxRadius);
        c.painter.drawEllipse(QPointF(c.uniform(0, c.size.width()), c.uniform(0, c.size.height())), r, r);
    }
}

// Soft light and dark patches, the look of a trowelled or sponged surface.
void blotches(Canvas& c, int count, double minRadius, double maxRadius, int alpha)
{
    c.painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(c.uniform(0, c.size.width()), c.uniform(0, c.size.height()));
        const double r = c.uniform(minRadius, maxRadius);
        // White and black are equally likely, so many patches together vary the tone without
        // pushing it far one way.
        const QColor tone = c.random.bounded(2) ? QColor(Qt::white) : QColor(Qt::black);
        QRadialGradient g(centre, r);
        g.setColorAt(0, withAlpha(tone, alpha));
        // The patch fades to zero alpha at exactly the radius of the circle drawn below, so no rim
        // shows.
        g.setColorAt(1, withAlpha(tone, 0));
        c.painter.setBrush(g);
        c.painter.drawEllipse(centre, r, r);
    }
}

// Wavelength is in points and phase in radians. With phase 0 and wavelength 320, the point at x 80
// is a quarter wave along and lies a full amplitude below y, since y grows downwards.
QPainterPath wave(double y, double width, double amplitude, double wavelength, double phase)
{
    QPainterPath path(QPointF(0, y + amplitude * std::sin(phase)));
    // Running up to 8 past the width makes the last point reach the right edge or go beyond it,
    // also when the width is no multiple of 8.
    for (double x = 8; x <= width + 8; x += 8)
        path.lineTo(x, y + amplitude * std::sin(phase + x / wavelength * 2 * M_PI));
    return path;
}

}  // namespace

void paintSpeckle(Canvas& c)
{
    const QColor base = c.palette.base;
    fillVerticalGradient(c, mix(base, Qt::white, 0.06), mix(base, Qt::black, 0.2));
    // Counts follow the area, so the density stays the same at other sizes: 1200 by 900 gives
    // 12000 fine dots and 1542 larger ones over them.
    const int area = c.size.width() * c.size.height();
    scatterDots(c, area / 90, 0.6, 1.6, mix(base, Qt::white, 0.35), mix(base, Qt::white, 0.8), 90, 230);
    scatterDots(c, area / 700, 1.2, 2.6, mix(base, c.palette.accent, 0.5), Qt::white, 60, 160);
}

void paintSatin(Canvas& c)
{
    const QColor base = c.palette.base;
    QLinearGradient g(0, 0, c.size.width(), c.size.height());
    g.setColorAt(0.0, mix(base, Qt::black, 0.12));
    // The two light stops close together make a soft band across the middle of the diagonal, with
    // the dark in the two corners it joins.
    g.setColorAt(0.45, mix(base, Qt::white, 0.16));
    g.setColorAt(0.55, mix(base, Qt::white, 0.10));
    g.setColorAt(1.0, mix(base, Qt::black, 0.15));
    c.painter.fillRect(QRect(QPoint(0, 0), c.size), g);
    // The patches are large, 200 to 400 in radius at width 1200, and at alpha 10 of 255 each is
    // barely visible; the uneven sheen comes from their overlap.
    blotches(c, 40, c.size.width() / 6.0, c.size.width() / 3.0, 10);
}

void paintPlaster(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.08), mix(c.palette.base, Qt::black, 0.08));
    // The number of patches is fixed, while the dots below follow the area. A much larger size
    // would therefore thin out the patches but not the dots.
    blotches(c, 1400, 15, 80, 9);
    const int area = c.size.width() * c.size.height();
    scatterDots(c, area / 120, 0.5, 1.2, mix(c.palette.base, Qt::black, 0.2), mix(c.palette.base, Qt::white, 0.3),
                30, 90);
}

void paintWoodGrain(Canvas& c)
{
    const double plank = c.size.height() / 7.0;
    for (int row = 0; row < 7; ++row) {
        const QRectF board(0, row * plank, c.size.width(), plank);
        // The board's tone is kept for its grain, joint and knot, so these stay darker than the
        // board whichever way it was tinted.
        const QColor tone = mix(c.palette.base, c.random.bounded(2) ? Qt::white : Qt::black, c.uniform(0, 0.12));
        c.painter.fillRect(board, tone);
        c.painter.setBrush(Qt::NoBrush);
        for (int line = 0; line < 26; ++line) {
            c.painter.setPen(QPen(withAlpha(mix(tone, Qt::black, c.uniform(0.15, 0.4)), int(c.uniform(40, 110))),
                                  c.uniform(0.8, 2.2)));
            const double y = board.top() + c.uniform(4, plank - 4);
            c.painter.save();
            // A grain line starts at least 4 from the board's edges but swings by up to 6, so
            // without the clip it could cross onto the neighbouring board.
            c.painter.setClipRect(board);
            c.painter.drawPath(wave(y, c.size.width(), c.uniform(1, 6), c.uniform(300, 900), c.uniform(0, 6.28)));
            c.painter.restore();
        }
        // The joint is centred on the board's lower edge, so the next board's fill covers its
        // lower half. Boards have to be drawn from top to bottom for the joints to look alike.
        c.painter.setPen(QPen(mix(tone, Qt::black, 0.5), 3));
        c.painter.drawLine(board.bottomLeft(), board.bottomRight());
        // The widest ring reaches 35 to each side, so a knot kept 60 from the ends is never cut.
        // This needs a width of at least 120.
        const QPointF knot(c.uniform(60, c.size.width() - 60), board.center().y());
        c.painter.setPen(QPen(withAlpha(mix(tone, Qt::black, 0.45), 140), 2));
        for (double r = 4; r < 18; r += 4)
            c.painter.drawEllipse(knot, r * 2.2, r * 0.8);
    }
}

void paintBricks(Canvas& c)
{
    const QColor mortar = mix(c.palette.base, QColor(225, 220, 210), 0.7);
    // The mortar is laid over everything first, and the joints are simply what the bricks leave
    // free.
    c.painter.fillRect(QRect(QPoint(0, 0), c.size), mortar);
    const double h = 42, w = 124, gap = 6;
    c.painter.setPen(Qt::NoPen);
    for (int row = 0; row * (h + gap) < c.size.height(); ++row) {
        // Odd rows start half a brick to the left. Their first joint then lies at 62 to 68, near
        // the middle of the brick above that spans 0 to 124, and the row still begins at the
        // picture's edge without a gap.
        const double offset = (row % 2) ? -w / 2 : 0;
        for (double x = offset; x < c.size.width(); x += w + gap) {
            const QRectF brick(x, row * (h + gap), w, h);
            const QColor tone = mix(c.palette.base, c.random.bounded(2) ? Qt::white : Qt::black, c.uniform(0, 0.2));
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, mix(tone, Qt::white, 0.08));
            g.setColorAt(1, mix(tone, Qt::black, 0.12));
            // This is set for each brick, because the specks of the brick before replaced the
            // brush.
            c.painter.setBrush(g);
            c.painter.drawRoundedRect(brick, 3, 3);
            for (int speck = 0; speck < 40; ++speck) {
                c.painter.setBrush(withAlpha(mix(tone, Qt::black, c.uniform(0.1, 0.4)), 90));
                c.painter.drawEllipse(QPointF(c.uniform(brick.left(), brick.right()),
                                              c.uniform(brick.top(), brick.bottom())), 1.2, 1.2);
            }
        }
    }
}

void paintGrass(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.15), mix(c.palette.base, Qt::black, 0.3));
    // One blade for each 160 square points: 1200 by 900 gives 6750.
    const int blades = c.size.width() * c.size.height() / 160;
    for (int i = 0; i < blades; ++i) {
        const double x = c.uniform(-10, c.size.width() + 10);
        // Roots may lie up to 40 below the picture, so the bottom edge is covered by blades
        // growing in from beneath it.
        const double y = c.uniform(0, c.size.height() + 40);
        const double length = c.uniform(25, 70);
        const double lean = c.uniform(-18, 18);
        QPainterPath blade(QPointF(x - 2, y));
        // The blade is 4 wide at the root and narrows to a point. With x 100, y 200, length 50 and
        // lean 10, it rises from (98, 200) to the tip at (110, 150) and returns to (102, 200); the
        // bends at 0.4 of the lean make it curve over towards the tip.
        blade.quadTo(x + lean * 0.4, y - length * 0.6, x + lean, y - length);
        blade.quadTo(x + lean * 0.4 + 2, y - length * 0.6, x + 2, y);
        // Two blades in three lean to the light green, one to the dark.
        const QColor tone = mix(c.palette.base, c.random.bounded(3) ? QColor(180, 220, 90) : QColor(20, 60, 15),
                                c.uniform(0.1, 0.5));
        c.painter.fillPath(blade, withAlpha(tone, 200));
    }
}

void paintWater(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.2), mix(c.palette.base, c.palette.accent, 0.5));
    c.painter.setBrush(Qt::NoBrush);
    // Lines start above the picture and end below it, because a wave swings by up to 9 and would
    // otherwise leave the borders bare. At 14 apart, neighbouring waves can cross.
    for (double y = -20; y < c.size.height() + 20; y += 14) {
        c.painter.setPen(QPen(withAlpha(Qt::white, int(c.uniform(25, 90))), c.uniform(1, 3.5)));
        c.painter.drawPath(wave(y, c.size.width(), c.uniform(3, 9), c.uniform(90, 260), c.uniform(0, 6.28)));
    }
    // The patches come after the waves so that light and shade lie over the lines as well.
    blotches(c, 120, 30, 110, 22);
}

void paintSky(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, c.palette.accent, 0.5), mix(c.palette.base, Qt::white, 0.55));
    c.painter.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 9; ++cloud) {
        // Centres keep to the upper 85 percent, so the lowest part of the sky has fewer clouds.
        const QPointF centre(c.uniform(0, c.size.width()), c.uniform(0, c.size.height() * 0.85));
        const double scale = c.uniform(0.6, 1.5);
        for (int puff = 0; puff < 14; ++puff) {
            // Puffs spread much further sideways than up and down, which gives the cloud its flat
            // shape. They are translucent and crowd together, so the cloud is densest where they
            // overlap.
            const QPointF at = centre + QPointF(c.uniform(-110, 110) * scale, c.uniform(-25, 25) * scale);
            const double r = c.uniform(30, 60) * scale;
            QRadialGradient g(at, r);
            g.setColorAt(0, withAlpha(Qt::white, 150));
            g.setColorAt(0.7, withAlpha(Qt::white, 90));
            g.setColorAt(1, withAlpha(Qt::white, 0));
            c.painter.setBrush(g);
            c.painter.drawEllipse(at, r, r * 0.8);
        }
    }
}

}  // namespace orl::seed
