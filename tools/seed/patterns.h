#pragma once
// Procedural background pictures for the shipped themes.

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace orl::seed {

enum class Pattern {
    Speckle, Satin, Stripes, CandyStripes, Balloons, Sky, Plaid, Bricks, Checkers, Crosses,
    Circles, WoodGrain, Eggs, Dimples, Grass, Bats, PawPrints, Water, Snowflakes, Plaster,
    Stars, Leaves,
};

// The theme's own colours: page background, weekday bar, dates area.
struct Palette {
    QColor base;
    QColor accent;
    QColor light;
};

// Everything one painter needs; the generator is seeded per picture so a
// picture comes out the same on every build.
struct Canvas {
    QPainter& painter;
    QSize size;
    const Palette& palette;
    QRandomGenerator& random;

    double uniform(double from, double to) { return from + random.generateDouble() * (to - from); }
};

// The pattern laid out on `size`, drawn at `resolution` pixels for each of
// its points, so a larger picture shows the same pattern finer.
QImage drawPattern(Pattern pattern, const Palette& palette, QSize size, quint32 seed, int resolution = 1);

// Painters, grouped by kind in patterns_*.cpp.
void paintSpeckle(Canvas& c);
void paintSatin(Canvas& c);
void paintPlaster(Canvas& c);
void paintWoodGrain(Canvas& c);
void paintBricks(Canvas& c);
void paintGrass(Canvas& c);
void paintWater(Canvas& c);
void paintSky(Canvas& c);

void paintStripes(Canvas& c);
void paintCandyStripes(Canvas& c);
void paintPlaid(Canvas& c);
void paintCheckers(Canvas& c);
void paintCircles(Canvas& c);
void paintCrosses(Canvas& c);
void paintStars(Canvas& c);
void paintDimples(Canvas& c);

void paintBalloons(Canvas& c);
void paintEggs(Canvas& c);
void paintBats(Canvas& c);
void paintPawPrints(Canvas& c);
void paintSnowflakes(Canvas& c);
void paintLeaves(Canvas& c);

// Shared helpers.
void fillVerticalGradient(Canvas& c, const QColor& top, const QColor& bottom);
QColor shade(const QColor& colour, int lighterPercent);  // >100 lighter, <100 darker
QColor withAlpha(QColor colour, int alpha);
QColor mix(const QColor& a, const QColor& b, double shareOfB);

}  // namespace orl::seed
