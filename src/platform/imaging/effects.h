#pragma once
// Picture effects. Each works in place on a Format_RGB32 picture (other
// formats are converted first), on top of whatever it already holds, and
// keeps its size. Every one is linear in the pixel count, whatever its size
// parameter, so a large photo stays responsive.

#include <QImage>
#include <array>
#include <cstdint>

namespace orl::imaging {

enum class Channel { Red, Green, Blue };

// Thousandths for red, green and blue; each set sums to 1000.
using Weights = std::array<int, 3>;

// Each pixel takes the mean colour of the most frequent intensity level in
// the square of the given radius around it (levels split 0..255 evenly).
void oilPaint(QImage& picture, int radius, int levels = 20);

// Adds uniform noise to one channel: each grain (a square of `grain` pixels
// from the top-left corner) moves by up to amount/1000 of half the channel's
// range, either way. The same seed gives the same noise.
void addNoise(QImage& picture, Channel channel, int amount, std::uint64_t seed, int grain = 1);

// Grey relief lit from `direction` (north-east is {1, -1}, x right, y down):
// 128 plus the brightness difference of the pixels `distance` away against
// and along the light, times depth/200.
struct Direction {
    int dx = 1;
    int dy = -1;
};
void emboss(QImage& picture, Direction direction, int depth, int distance = 1);

void invert(QImage& picture);

// Square tiles from the top-left corner, each the mean of its pixels.
void mosaic(QImage& picture, int tileSize);

// Grey from the weights, then each channel times 3 x its tint/1000:
// tints {333, 333, 334} give an even grey, {500, 300, 200} a sepia tone.
void colouredGrey(QImage& picture, Weights greyWeights, Weights tints);

// Adds `delta` to each channel.
void changeBrightness(QImage& picture, int delta);

// Each pixel becomes the mean of `length` pixels starting at itself and
// going in one direction, at `angle` hundredths of a degree counter-clockwise
// from the x axis, snapped to the nearest multiple of 45 degrees. Pixels past
// the edge are left out of the mean.
void motionBlur(QImage& picture, int length, int angle);

}  // namespace orl::imaging
