/*
 * Turns each dialog effect into one call of a pixel routine with fixed parameters. The factor from
 * viewUnit is meant for applyEffect, which scales only spatial sizes with it; strengths, weights
 * and brightness steps stay the same at any picture size. The seed matters to the noise alone.
 */
#include "platform/imaging/dialogeffects.h"
#include "platform/imaging/effects.h"

#include <algorithm>
#include <cmath>

namespace orl::imaging {
namespace {

constexpr int kOilBrush = 10;
constexpr int kNoise = 500;
constexpr int kEmbossDepth = 500;
constexpr int kMosaicTile = 8;
constexpr Weights kGreyWeights = {300, 590, 110};
constexpr Weights kSepiaTints = {500, 300, 200};
constexpr Weights kEvenTints = {333, 333, 334};
constexpr int kBrightnessStep = 25;
constexpr int kBlurLength = 12;
constexpr int kBlurAngle = 4500;

int pixels(double viewPixels, double unit) { return std::max(1, int(std::lround(viewPixels * unit))); }

}  // namespace

double viewUnit(const ViewGeometry& geometry)
{
    // A picture shown at a quarter of its size gives 4; one shown enlarged gives 1, as does a
    // scale of zero, which must not reach the division.
    const double scale = geometry.fittedScale();
    return scale > 0 ? std::max(1.0, 1.0 / scale) : 1.0;
}

void applyEffect(QImage& picture, Effect effect, double unit, std::uint64_t seed)
{
    switch (effect) {
    case Effect::OilPaint:
        // The brush constant is a full width but the routine takes a radius: at unit 1.5, 10 / 2.0
        // * 1.5 = 7.5 rounds to 8.
        oilPaint(picture, pixels(kOilBrush / 2.0, unit));
        break;
    case Effect::Noise:
        addNoise(picture, Channel::Red, kNoise, seed, pixels(1, unit));
        break;
    case Effect::Emboss:
        emboss(picture, Direction{1, -1}, kEmbossDepth, pixels(1, unit));
        break;
    case Effect::Invert:
        invert(picture);
        break;
    case Effect::Mosaic:
        mosaic(picture, pixels(kMosaicTile, unit));
        break;
    case Effect::Sepia:
        colouredGrey(picture, kGreyWeights, kSepiaTints);
        break;
    case Effect::BlackAndWhite:
        colouredGrey(picture, kGreyWeights, kEvenTints);
        break;
    case Effect::Lighten:
        changeBrightness(picture, kBrightnessStep);
        break;
    case Effect::Darken:
        changeBrightness(picture, -kBrightnessStep);
        break;
    case Effect::Blur:
        motionBlur(picture, pixels(kBlurLength, unit), kBlurAngle);
        break;
    }
}

}  // namespace orl::imaging
