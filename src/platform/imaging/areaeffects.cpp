// The effects that look at a pixel's neighbours: emboss and mosaic.
#include "platform/imaging/effects.h"
#include "platform/imaging/effectsupport.h"

#include <vector>

namespace orl::imaging {

using namespace detail;

void emboss(QImage& picture, Direction direction, int depth, int distance)
{
    makeRgb32(picture);
    const int w = picture.width(), h = picture.height();
    if (w == 0 || h == 0)
        return;
    // The brightness is copied out before any pixel is written: the relief overwrites the picture
    // in place, and later pixels would otherwise be compared with neighbours that are already
    // relief.
    std::vector<unsigned char> greys(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = row(std::as_const(picture), y);
        for (int x = 0; x < w; ++x)
            greys[size_t(y) * w + x] = (unsigned char)clampByte(grey(line[x], 300, 590, 110));
    }
    const int dx = direction.dx * distance, dy = direction.dy * distance;
    // Coordinates past an edge use the nearest border pixel.
    auto at = [&](int x, int y) {
        return int(greys[size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)]);
    };
    for (int y = 0; y < h; ++y) {
        QRgb* line = row(picture, y);
        for (int x = 0; x < w; ++x) {
            const int relief = at(x - dx, y - dy) - at(x + dx, y + dy);
            // Flat areas give 128. With depth 500 a difference of 20 gives 128 + 20 * 500 / 200 =
            // 178; results outside 0..255 are cut to that range.
            const int v = clampByte(128 + relief * depth / 200);
            line[x] = qRgb(v, v, v);
        }
    }
}

void mosaic(QImage& picture, int tileSize)
{
    makeRgb32(picture);
    // This also keeps a zero tile size out of the divisions below; the conversion to RGB32 has
    // already happened by then.
    if (tileSize <= 1)
        return;
    const int w = picture.width(), h = picture.height();
    const int tiles = (w + tileSize - 1) / tileSize;
    std::vector<long long> sums(size_t(tiles) * 3);
    for (int top = 0; top < h; top += tileSize) {
        const int bottom = std::min(h, top + tileSize);
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const QRgb* line = row(std::as_const(picture), y);
            for (int x = 0; x < w; ++x) {
                long long* s = &sums[size_t(x / tileSize) * 3];
                s[0] += qRed(line[x]);
                s[1] += qGreen(line[x]);
                s[2] += qBlue(line[x]);
            }
        }
        std::vector<QRgb> means(tiles);
        for (int t = 0; t < tiles; ++t) {
            // Tiles at the right and bottom edges may be cut short, so the divisor is their real
            // pixel count: at width 20 and tile size 8 the third tile is min(20, 24) - 16 = 4
            // wide.
            const long long count = (long long)(std::min(w, (t + 1) * tileSize) - t * tileSize) * (bottom - top);
            const long long* s = &sums[size_t(t) * 3];
            means[t] = qRgb(roundedMean(s[0], count), roundedMean(s[1], count), roundedMean(s[2], count));
        }
        for (int y = top; y < bottom; ++y) {
            QRgb* line = row(picture, y);
            for (int x = 0; x < w; ++x)
                line[x] = means[x / tileSize];
        }
    }
}

}  // namespace orl::imaging
