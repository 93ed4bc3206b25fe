// Oil paint with a sliding-window histogram: every column keeps the histogram
// of its pixels in the rows of the window, and the window's histogram moves
// along a row by adding one column and taking one away, so the cost per pixel
// does not grow with the radius.
#include "platform/imaging/effects.h"
#include "platform/imaging/effectsupport.h"

#include <vector>

namespace orl::imaging {

using namespace detail;

namespace {

// One histogram: for each level its pixel count and the sums of red, green
// and blue, as four runs of `levels` numbers so that adding two histograms
// is one flat loop.
class Histograms {
public:
    Histograms(int count, int levels) : levels_(levels), data_(size_t(count) * 4 * levels) {}
    int* at(int index) { return &data_[size_t(index) * 4 * levels_]; }
    int stride() const { return 4 * levels_; }

private:
    int levels_;
    std::vector<int> data_;
};

}  // namespace

// The histogram sums are flat integer loops: wider vector units, where the
// processor has them, roughly halve the time.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void oilPaint(QImage& picture, int radius, int levels)
{
    makeRgb32(picture);
    const int w = picture.width(), h = picture.height();
    // A window of (2r+1)^2 pixels must keep its colour sums within an int.
    radius = std::min(radius, 1000);
    levels = std::clamp(levels, 1, 256);
    if (radius <= 0 || w == 0 || h == 0)
        return;

    int levelOf[3 * 255 + 1];
    for (int sum = 0; sum <= 3 * 255; ++sum)
        levelOf[sum] = sum * levels / (3 * 256);

    const QImage source = picture;  // the output is written as we go
    // Strips of columns, so that one strip's column histograms stay in the
    // processor's cache while its rows are swept.
    const int stripWidth = std::max(256, 8 * radius);
    Histograms columns(std::min(w, stripWidth + 2 * radius + 1), levels);
    const int stride = columns.stride();
    std::vector<int> window(stride);

    for (int stripLeft = 0; stripLeft < w; stripLeft += stripWidth) {
        const int stripRight = std::min(w, stripLeft + stripWidth);
        const int firstColumn = std::max(0, stripLeft - radius);
        const int endColumn = std::min(w, stripRight + radius);
        std::fill(columns.at(0), columns.at(0) + size_t(endColumn - firstColumn) * stride, 0);

        auto addRow = [&](int y, int sign) {
            const QRgb* line = row(source, y);
            for (int x = firstColumn; x < endColumn; ++x) {
                const QRgb p = line[x];
                const int level = levelOf[qRed(p) + qGreen(p) + qBlue(p)];
                int* hist = columns.at(x - firstColumn);
                hist[level] += sign;
                hist[levels + level] += sign * qRed(p);
                hist[2 * levels + level] += sign * qGreen(p);
                hist[3 * levels + level] += sign * qBlue(p);
            }
        };
        for (int y = 0; y <= std::min(radius, h - 1); ++y)
            addRow(y, +1);

        for (int y = 0; y < h; ++y) {
            if (y > 0) {
                if (y - radius - 1 >= 0)
                    addRow(y - radius - 1, -1);
                if (y + radius < h)
                    addRow(y + radius, +1);
            }
            int* win = window.data();
            std::fill(window.begin(), window.end(), 0);
            for (int x = std::max(0, stripLeft - radius); x <= std::min(stripLeft + radius, w - 1); ++x) {
                const int* hist = columns.at(x - firstColumn);
                for (int i = 0; i < stride; ++i)
                    win[i] += hist[i];
            }
            QRgb* out = row(picture, y);
            for (int x = stripLeft; x < stripRight; ++x) {
                // The largest count first, then its first level: two passes
                // without unpredictable branches.
                int count = win[0];
                for (int level = 1; level < levels; ++level)
                    count = std::max(count, win[level]);
                int best = 0;
                while (win[best] != count)
                    ++best;
                out[x] = qRgb(roundedMean32(win[levels + best], count),
                              roundedMean32(win[2 * levels + best], count),
                              roundedMean32(win[3 * levels + best], count));
                // Slide: the column entering on the right in, the one leaving on the left out.
                const bool enters = x + radius + 1 < endColumn;
                const bool leaves = x - radius >= 0;
                if (enters && leaves) {
                    const int* in = columns.at(x + radius + 1 - firstColumn);
                    const int* gone = columns.at(x - radius - firstColumn);
                    for (int i = 0; i < stride; ++i)
                        win[i] += in[i] - gone[i];
                } else if (enters) {
                    const int* in = columns.at(x + radius + 1 - firstColumn);
                    for (int i = 0; i < stride; ++i)
                        win[i] += in[i];
                } else if (leaves) {
                    const int* gone = columns.at(x - radius - firstColumn);
                    for (int i = 0; i < stride; ++i)
                        win[i] -= gone[i];
                }
            }
        }
    }
}

}  // namespace orl::imaging
