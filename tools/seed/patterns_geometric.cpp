// Geometric repeats: stripes, checks, plaids and scattered outlines.

#include "patterns.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace orl::seed {

namespace {

QRect whole(const Canvas& c) { return QRect(QPoint(0, 0), c.size); }

// A jittered grid of cells, one call per cell centre.
template <typename Draw>
void jitteredGrid(Canvas& c, double step, double jitter, Draw draw)
{
    // Centres start half a step inside and run on for up to one step past the far edges, so motifs
    // cut by the right and bottom borders are drawn too. With step 150 and width 1200, x runs 75,
    // 225, ... 1275. The jitter and whatever `draw` takes come from the same generator, so one
    // extra random call changes the rest of the picture.
    for (double y = step / 2; y < c.size.height() + step; y += step)
        for (double x = step / 2; x < c.size.width() + step; x += step)
            draw(QPointF(x + c.uniform(-jitter, jitter), y + c.uniform(-jitter, jitter)));
}

// The rotation is in radians. Since y grows downwards, 0 puts the first corner straight above the
// centre, at (0, -radius), and M_PI puts it straight below.
QPolygonF triangle(QPointF centre, double radius, double rotation)
{
    QPolygonF t;
    for (int k = 0; k < 3; ++k) {
        const double a = rotation + k * 2 * M_PI / 3;
        t << centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
    }
    return t;
}

}  // namespace

void paintStripes(Canvas& c)
{
    const double width = 56;
    const QColor second = mix(c.palette.base, c.palette.accent, 0.35);
    // The last band may run past the right edge, where it is cut: a width of 1200 takes 22 bands,
    // the last from 1176 to 1232.
    for (int i = 0; i * width < c.size.width(); ++i) {
        const QRectF band(i * width, 0, width, c.size.height());
        c.painter.fillRect(band, i % 2 ? second : c.palette.base);
        // The accent line lies on the band's own left edge, so the fill of the next band, which
        // starts further right, can't cover it.
        c.painter.fillRect(QRectF(band.left(), 0, 2, c.size.height()), withAlpha(c.palette.accent, 150));
    }
    // The sheen goes on last so that it shades stripes and lines alike.
    QLinearGradient sheen(0, 0, 0, c.size.height());
    sheen.setColorAt(0, withAlpha(Qt::white, 30));
    sheen.setColorAt(1, withAlpha(Qt::black, 40));
    c.painter.fillRect(whole(c), sheen);
}

void paintCandyStripes(Canvas& c)
{
    c.painter.fillRect(whole(c), QColor(250, 248, 245));
    c.painter.save();
    c.painter.rotate(-35);
    // The rotation turns about the top left corner, so turned coordinates can be negative. Width
    // plus height is more than the diagonal, so -reach to reach takes in the whole picture at this
    // angle: for 1200 by 900 it is 2100 against a diagonal of 1500.
    const double reach = c.size.width() + c.size.height();
    for (double x = -reach; x < reach; x += 120) {
        // Each repeat of 120 holds a wide stripe at 0 to 52 and a thin one at 70 to 80, and the
        // pale ground shows through the 18 and 40 between them.
        c.painter.fillRect(QRectF(x, -reach, 52, 3 * reach), c.palette.base);
        c.painter.fillRect(QRectF(x + 70, -reach, 10, 3 * reach), c.palette.accent);
    }
    c.painter.restore();
}

void paintPlaid(Canvas& c)
{
    const QColor base = c.palette.base;
    c.painter.fillRect(whole(c), base);
    const double repeat = 180;
    struct Band {
        double offset, width;
        QColor colour;
        int alpha;
    };
    // Offsets and widths stay within the repeat of 180; the last band ends at 164. The bands are
    // translucent, so the colour is stronger where a vertical one crosses a horizontal one, as in
    // woven cloth.
    const Band bands[] = {
        {0, 60, mix(c.palette.accent, Qt::black, 0.1), 120},
        {80, 14, Qt::white, 120},
        {110, 34, c.palette.accent, 80},
        {160, 4, mix(c.palette.light, Qt::white, 0.5), 170},
    };
    // One loop serves both directions, so it runs to the longer side; bands beyond the shorter
    // side fall outside the picture.
    for (double start = 0; start < std::max(c.size.width(), c.size.height()); start += repeat)
        for (const Band& b : bands) {
            c.painter.fillRect(QRectF(start + b.offset, 0, b.width, c.size.height()), withAlpha(b.colour, b.alpha));
            c.painter.fillRect(QRectF(0, start + b.offset, c.size.width(), b.width), withAlpha(b.colour, b.alpha));
        }
    // The diagonal twill of woven cloth.
    c.painter.setPen(QPen(withAlpha(Qt::black, 18), 1));
    // Each line moves right by the full height on its way down. Starting at minus the height is
    // what covers the lower left half; starting at 0 would leave it bare.
    for (double d = -c.size.height(); d < c.size.width(); d += 4)
        c.painter.drawLine(QPointF(d, 0), QPointF(d + c.size.height(), c.size.height()));
}

void paintCheckers(Canvas& c)
{
    const double square = 100;
    const QColor second = mix(c.palette.base, Qt::white, 0.25);
    for (int row = 0; row * square < c.size.height(); ++row)
        for (int col = 0; col * square < c.size.width(); ++col)
            c.painter.fillRect(QRectF(col * square, row * square, square, square),
                               (row + col) % 2 ? second : c.palette.base);
    // At 1200 by 900 the radius is 840 and the corners are 750 from the centre, so they come close
    // to the full dark without reaching it.
    QRadialGradient vignette(QPointF(c.size.width() / 2.0, c.size.height() / 2.0), c.size.width() * 0.7);
    vignette.setColorAt(0, withAlpha(Qt::white, 20));
    vignette.setColorAt(1, withAlpha(Qt::black, 60));
    c.painter.fillRect(whole(c), vignette);
}

void paintCircles(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.12), mix(c.palette.base, Qt::black, 0.12));
    for (int i = 0; i < 140; ++i) {
        const QPointF centre(c.uniform(0, c.size.width()), c.uniform(0, c.size.height()));
        const double r = c.uniform(12, 90);
        const QColor tone = c.random.bounded(2) ? mix(c.palette.base, Qt::white, 0.55) : c.palette.accent;
        // About one circle in three is a filled disc, the others are rings. Both branches set pen
        // and brush, because the painter keeps what the circle before left in it.
        if (c.random.bounded(3) == 0) {
            c.painter.setPen(Qt::NoPen);
            c.painter.setBrush(withAlpha(tone, 60));
        } else {
            c.painter.setPen(QPen(withAlpha(tone, 150), c.uniform(2, 9)));
            c.painter.setBrush(Qt::NoBrush);
        }
        c.painter.drawEllipse(centre, r, r);
    }
}

void paintCrosses(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.4), c.palette.base);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(withAlpha(c.palette.accent, 55));
    jitteredGrid(c, 150, 12, [&](QPointF at) {
        const double s = c.uniform(0.7, 1.2);
        // At scale 1 the upright reaches 30 above and below the centre, and the bar spans 16 to 6
        // above it, so the arms sit above the middle.
        c.painter.drawRect(QRectF(at.x() - 5 * s, at.y() - 30 * s, 10 * s, 60 * s));
        c.painter.drawRect(QRectF(at.x() - 20 * s, at.y() - 16 * s, 40 * s, 10 * s));
    });
    QRadialGradient glow(QPointF(c.size.width() / 2.0, c.size.height() * 0.3), c.size.width() * 0.6);
    glow.setColorAt(0, withAlpha(Qt::white, 110));
    glow.setColorAt(1, withAlpha(Qt::white, 0));
    c.painter.fillRect(whole(c), glow);
}

void paintStars(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.5), c.palette.base);
    c.painter.setBrush(Qt::NoBrush);
    // Centres stay at least 128 apart even with the jitter, and a star reaches 36 at most, so
    // neighbours don't touch.
    jitteredGrid(c, 140, 6, [&](QPointF at) {
        const double r = c.uniform(22, 36);
        c.painter.setPen(QPen(withAlpha(c.palette.accent, int(c.uniform(50, 110))), 3));
        // Two triangles of one radius, the second turned by half a turn, make the six-pointed
        // outline.
        c.painter.drawPolygon(triangle(at, r, 0));
        c.painter.drawPolygon(triangle(at, r, M_PI));
    });
}

void paintDimples(Canvas& c)
{
    fillVerticalGradient(c, mix(c.palette.base, Qt::white, 0.12), mix(c.palette.base, Qt::black, 0.15));
    const double step = 34;
    c.painter.setPen(Qt::NoPen);
    // 0.87 is close to half the square root of 3. With odd rows shifted by half a step, the
    // neighbours in the next row are then about as far away as those in the same row: 17 across
    // and 29.6 down give 34.1 against a step of 34.
    for (int row = 0; row * step * 0.87 < c.size.height() + step; ++row)
        for (double x = (row % 2) * step / 2; x < c.size.width() + step; x += step) {
            const QPointF at(x, row * step * 0.87);
            // The gradient's centre sits up and left of the dimple, so the dark lies there and the
            // light rim shows at the lower right. Points there are beyond the radius of 14 and
            // keep the last colour.
            QRadialGradient g(at + QPointF(-4, -4), 14);
            g.setColorAt(0, withAlpha(Qt::black, 70));
            g.setColorAt(0.8, withAlpha(Qt::black, 10));
            g.setColorAt(1, withAlpha(Qt::white, 45));
            c.painter.setBrush(g);
            c.painter.drawEllipse(at, 13, 13);
        }
}

}  // namespace orl::seed
