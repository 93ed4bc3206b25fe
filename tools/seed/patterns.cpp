/*
 * Paints a background pattern and supplies the colour helpers for such painting. drawPattern fills
 * the image with the base colour, then hands the one matching paint function a canvas of painter,
 * size, palette and random generator. The generator starts from the caller's seed, so the same
 * arguments repeat the same picture.
 */
#include "patterns.h"

#include <QPainter>

namespace orl::seed {

QImage drawPattern(Pattern pattern, const Palette& palette, QSize size, quint32 seed, int resolution)
{
    using Painter = void (*)(Canvas&);
    // A pattern without an entry here comes out as the plain base colour, with no error.
    static const std::pair<Pattern, Painter> painters[] = {
        {Pattern::Speckle, paintSpeckle},     {Pattern::Satin, paintSatin},
        {Pattern::Stripes, paintStripes},     {Pattern::CandyStripes, paintCandyStripes},
        {Pattern::Balloons, paintBalloons},   {Pattern::Sky, paintSky},
        {Pattern::Plaid, paintPlaid},         {Pattern::Bricks, paintBricks},
        {Pattern::Checkers, paintCheckers},   {Pattern::Crosses, paintCrosses},
        {Pattern::Circles, paintCircles},     {Pattern::WoodGrain, paintWoodGrain},
        {Pattern::Eggs, paintEggs},           {Pattern::Dimples, paintDimples},
        {Pattern::Grass, paintGrass},         {Pattern::Bats, paintBats},
        {Pattern::PawPrints, paintPawPrints}, {Pattern::Water, paintWater},
        {Pattern::Snowflakes, paintSnowflakes}, {Pattern::Plaster, paintPlaster},
        {Pattern::Stars, paintStars},         {Pattern::Leaves, paintLeaves},
    };
    QImage image(size * resolution, QImage::Format_RGB32);
    image.fill(palette.base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Paint functions work in units of size whatever the resolution: at resolution 2, a size of
    // 100 by 80 gives 200 by 160 pixels, and point (50, 40) lands on pixel (100, 80).
    painter.scale(resolution, resolution);
    QRandomGenerator random(seed);
    Canvas canvas{painter, size, palette, random};
    for (const auto& [kind, paint] : painters)
        if (kind == pattern)
            paint(canvas);
    return image;
}

void fillVerticalGradient(Canvas& c, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, c.size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    c.painter.fillRect(QRect(QPoint(0, 0), c.size), g);
}

QColor shade(const QColor& colour, int lighterPercent)
{
    // Below 100 the percentage is inverted, as darker() divides the brightness: 80 gives
    // darker(125), which is 0.8 of it. The value must be above zero, being a divisor.
    return lighterPercent >= 100 ? colour.lighter(lighterPercent) : colour.darker(10000 / lighterPercent);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace orl::seed

namespace orl::seed {

QColor mix(const QColor& a, const QColor& b, double shareOfB)
{
    // Adding 0.5 before the cut to int rounds to the nearest: 100 and 210 at a share of 0.25 give
    // 127.5, so 128. Shares run from 0, all a, to 1, all b; the alpha of both is ignored and the
    // result is opaque.
    auto channel = [&](int x, int y) { return int(x + (y - x) * shareOfB + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

}  // namespace orl::seed
