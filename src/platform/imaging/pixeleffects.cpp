// The effects that change each pixel on its own.
#include "platform/imaging/effects.h"
#include "platform/imaging/effectsupport.h"

#include <vector>

namespace orl::imaging {

using namespace detail;

void invert(QImage& picture)
{
    makeRgb32(picture);
    // InvertRgb turns over the three colour bytes and leaves alpha alone, so a second call gives
    // the first picture back.
    picture.invertPixels(QImage::InvertRgb);
}

void changeBrightness(QImage& picture, int delta)
{
    makeRgb32(picture);
    // The sum is worked out once for each of the 256 byte values rather than three times per
    // pixel; with delta 40, 100 maps to 140.
    int table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = clampByte(v + delta);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = row(picture, y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
        }
    }
}

void colouredGrey(QImage& picture, Weights greyWeights, Weights tints)
{
    makeRgb32(picture);
    // A tint of 333 leaves the grey about as it was: 200 * 333 * 3 + 500 is 200300, which gives
    // 200. Larger tints stop at 255; nothing here bounds the result from below, so tints must not
    // be negative.
    int tinted[3][256];
    for (int c = 0; c < 3; ++c)
        for (int g = 0; g < 256; ++g)
            tinted[c][g] = std::min(255, (g * tints[c] * 3 + 500) / 1000);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = row(picture, y);
        for (int x = 0; x < picture.width(); ++x) {
            const int g = clampByte(grey(line[x], greyWeights[0], greyWeights[1], greyWeights[2]));
            line[x] = qRgb(tinted[0][g], tinted[1][g], tinted[2][g]);
        }
    }
}

void addNoise(QImage& picture, Channel channel, int amount, std::uint64_t seed, int grain)
{
    makeRgb32(picture);
    // Integer division maps 0..1000 onto 0..127, so amounts up to 7 give 0 and add no noise; 8 is
    // the first to give 1.
    const int reach = std::clamp(amount, 0, 1000) * 127 / 1000;
    if (reach == 0)
        return;
    grain = std::max(1, grain);
    const int shift = channel == Channel::Red ? 16 : channel == Channel::Green ? 8 : 0;
    // An odd span centres the offsets on zero: reach 127 gives remainders 0..254, hence -127..127.
    const std::uint64_t span = 2 * reach + 1;
    // splitmix64 of the grain's position: every pixel of a grain gets the
    // same offset, and the same seed repeats the same noise.
    auto offsetAt = [&](std::uint64_t gx, std::uint64_t gy) {
        std::uint64_t z = seed + (gy * 0x100000001b3ULL + gx + 1) * 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return int((z ^ (z >> 31)) % span) - reach;
    };
    // Rounded up so that a cut-off grain at the right edge has an offset too: width 10 with grain
    // 4 needs 3.
    std::vector<int> offsets((picture.width() + grain - 1) / grain);
    for (int y = 0; y < picture.height(); ++y) {
        // The offsets are renewed at a grain's first line and reused for the lines below it, so
        // lines must be visited in order from the top.
        if (y % grain == 0)
            for (size_t g = 0; g < offsets.size(); ++g)
                offsets[g] = offsetAt(g, std::uint64_t(y / grain));
        QRgb* line = row(picture, y);
        for (int x = 0; x < picture.width(); ++x) {
            const int value = clampByte(int((line[x] >> shift) & 0xff) + offsets[x / grain]);
            line[x] = (line[x] & ~(QRgb(0xff) << shift)) | (QRgb(value) << shift);
        }
    }
}

}  // namespace orl::imaging
