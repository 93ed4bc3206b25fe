// Motion blur along one of the eight compass directions, with running sums
// along each line of pixels in that direction.
#include "platform/imaging/effects.h"
#include "platform/imaging/effectsupport.h"

#include <cmath>
#include <vector>

namespace orl::imaging {

using namespace detail;

namespace {

struct Step {
    int dx;
    int dy;
};

// Counter-clockwise from the x axis, with y growing downwards.
Step stepFor(int angle)
{
    static constexpr Step kSteps[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1},
                                       {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const int octant = int(std::lround(angle / 4500.0));
    return kSteps[((octant % 8) + 8) % 8];
}

}  // namespace

void motionBlur(QImage& picture, int length, int angle)
{
    makeRgb32(picture);
    const int w = picture.width(), h = picture.height();
    if (length <= 1 || w == 0 || h == 0)
        return;
    length = std::min(length, std::max(w, h));  // longer changes nothing, and keeps sums in an int
    const Step step = stepFor(angle);

    std::vector<QRgb*> pixels;
    std::vector<QRgb> values;
    auto blurLine = [&](int x, int y) {
        pixels.clear();
        values.clear();
        for (; x >= 0 && x < w && y >= 0 && y < h; x += step.dx, y += step.dy) {
            QRgb* p = row(picture, y) + x;
            pixels.push_back(p);
            values.push_back(*p);
        }
        // From the line's end backwards: the window is [i, i + length).
        const int n = int(values.size());
        int r = 0, g = 0, b = 0;
        for (int i = n - 1; i >= 0; --i) {
            r += qRed(values[i]);
            g += qGreen(values[i]);
            b += qBlue(values[i]);
            if (i + length < n) {
                r -= qRed(values[i + length]);
                g -= qGreen(values[i + length]);
                b -= qBlue(values[i + length]);
            }
            const int count = std::min(length, n - i);
            *pixels[i] = qRgb(roundedMean32(r, count), roundedMean32(g, count), roundedMean32(b, count));
        }
    };

    // A line starts at each pixel whose predecessor lies outside the picture.
    const int startColumn = step.dx > 0 ? 0 : w - 1;
    const int startRow = step.dy > 0 ? 0 : h - 1;
    if (step.dx != 0)
        for (int y = 0; y < h; ++y)
            blurLine(startColumn, y);
    if (step.dy != 0)
        for (int x = 0; x < w; ++x)
            if (step.dx == 0 || x != startColumn)
                blurLine(x, startRow);
}

}  // namespace orl::imaging
