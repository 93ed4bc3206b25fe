/*
 * Tests the picture effects, which change a QImage in place. Oil paint and motion blur are
 * compared pixel by pixel with slow, direct versions written here, on random pictures from fixed
 * seeds. Emboss, mosaic and the colour effects are checked against small pictures with results
 * worked out by hand. Noise has no exact expected picture, so its tests look at its range, spread,
 * repeatability and grain. Because the effects overwrite their input, the tests keep a copy
 * wherever the original is needed for comparison.
 */
#include "platform/imaging/effects.h"

#include <QRandomGenerator>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace orl::imaging {
namespace {

// The same seed gives the same picture within one build. The three draws are function arguments,
// whose order C++ leaves open, so a test should not rely on particular colours from here.
QImage randomPicture(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256)));
    return img;
}

// Rows run from top to bottom. There must be at least one, and the first sets the width, so no
// later row may be shorter.
QImage fromRows(const std::vector<std::vector<QRgb>>& rows)
{
    QImage img(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[y][x]);
    return img;
}

QRgb greyRgb(int v) { return qRgb(v, v, v); }

// The first pixel where two pictures differ, for a readable failure.
::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    // Sizes come first because the loop below reads both pictures at the same positions. Its mask
    // leaves alpha out of the comparison.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                       << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// Oil paint the slow way: every pixel scans its whole window.
QImage oilPaintByWindowScan(const QImage& src, int radius, int levels)
{
    // Results go into a copy, so every window still reads unpainted pixels from src.
    QImage out = src;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            std::vector<long long> count(levels), r(levels), g(levels), b(levels);
            // The window is clipped at the borders rather than filled up, so a corner pixel with
            // radius 1 counts 4 pixels instead of 9.
            for (int wy = std::max(0, y - radius); wy <= std::min(src.height() - 1, y + radius); ++wy)
                for (int wx = std::max(0, x - radius); wx <= std::min(src.width() - 1, x + radius); ++wx) {
                    const QRgb p = src.pixel(wx, wy);
                    // The channel sum is at most 765, and dividing by 768 keeps the level below
                    // the number of levels: with 20 levels, white gives 15300 / 768 = 19, the last
                    // index.
                    const int level = (qRed(p) + qGreen(p) + qBlue(p)) * levels / 768;
                    ++count[level];
                    r[level] += qRed(p);
                    g[level] += qGreen(p);
                    b[level] += qBlue(p);
                }
            int best = 0;
            // Only a strictly larger count wins, so a tie goes to the darker level. The fast
            // version must settle ties the same way to match.
            for (int l = 1; l < levels; ++l)
                if (count[l] > count[best])
                    best = l;
            // Never zero, since the window holds at least the pixel itself. Adding n / 2 before
            // dividing rounds to the nearest value instead of down.
            const long long n = count[best];
            out.setPixel(x, y, qRgb(int((r[best] + n / 2) / n), int((g[best] + n / 2) / n),
                                    int((b[best] + n / 2) / n)));
        }
    return out;
}

// Motion blur the slow way: every pixel walks its own samples.
QImage motionBlurBySampling(const QImage& src, int length, int dx, int dy)
{
    QImage out = src;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            long long r = 0, g = 0, b = 0, n = 0;
            // The first sample is the pixel itself, so n is at least 1. The walk is straight and
            // cannot come back once outside, so it stops there, and the mean is taken over the
            // samples found: two pixels from the border, a length of 12 averages just 2.
            for (int k = 0; k < length; ++k) {
                const int sx = x + k * dx, sy = y + k * dy;
                if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height())
                    break;
                const QRgb p = src.pixel(sx, sy);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
            out.setPixel(x, y, qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
        }
    return out;
}

TEST(OilPaint, MatchesAWindowScan)
{
    struct Case {
        int w, h, radius, levels;
    };
    // Besides ordinary sizes, the cases cover pictures one pixel wide or high, where the window is
    // clipped on both sides, and level counts from 7 to 256.
    for (const Case c : {Case{23, 17, 1, 20}, Case{23, 17, 3, 20}, Case{9, 31, 5, 7},
                         Case{5, 4, 10, 20} /* window wider than the picture */,
                         Case{1, 12, 2, 20}, Case{12, 1, 2, 256},
                         Case{600, 9, 2, 20}, Case{700, 5, 40, 20} /* several strips */}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius
                                        << " levels " << c.levels);
        const QImage src = randomPicture(c.w, c.h, 7);
        QImage img = src;
        oilPaint(img, c.radius, c.levels);
        EXPECT_TRUE(samePixels(img, oilPaintByWindowScan(src, c.radius, c.levels)));
    }
}

TEST(OilPaint, MostFrequentLevelWinsOverTheMean)
{
    // One bright pixel among dark ones vanishes; a plain mean would keep a trace.
    QImage img = fromRows({{greyRgb(10), greyRgb(10), greyRgb(10)},
                           {greyRgb(10), greyRgb(250), greyRgb(10)},
                           {greyRgb(10), greyRgb(10), greyRgb(10)}});
    // The dark pixels have the majority in every window: eight to one in the centre and three to
    // one in the corners. A mean would give 37 in the centre and 70 in the corners.
    oilPaint(img, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(img.pixel(x, y) & 0xffffff, greyRgb(10) & 0xffffff);
}

TEST(MotionBlur, MatchesSamplingInEveryDirection)
{
    struct Direction {
        int angle, dx, dy;
    };
    // Angles are in hundredths of a degree, counted anticlockwise from east. Since y grows
    // downwards, 9000 (up) has dy = -1. The last rows check that a negative angle and one beyond a
    // full turn wrap round: -4500 equals 31500, and 40500 equals 4500.
    const Direction directions[] = {{0, 1, 0},        {4500, 1, -1},   {9000, 0, -1},
                                    {13500, -1, -1},  {18000, -1, 0},  {22500, -1, 1},
                                    {27000, 0, 1},    {31500, 1, 1},   {-4500, 1, 1},
                                    {4400, 1, -1} /* snapped to 45 */, {36000 + 4500, 1, -1}};
    const QImage src = randomPicture(11, 7, 3);
    for (const Direction& d : directions)
        for (int length : {2, 3, 12}) {
            SCOPED_TRACE(testing::Message() << "angle " << d.angle << " length " << length);
            QImage img = src;
            motionBlur(img, length, d.angle);
            EXPECT_TRUE(samePixels(img, motionBlurBySampling(src, length, d.dx, d.dy)));
        }
}

TEST(MotionBlur, TwiceBlursTwice)
{
    const QImage src = randomPicture(16, 16, 5);
    QImage once = src;
    motionBlur(once, 12, 4500);
    QImage twice = once;
    motionBlur(twice, 12, 4500);
    // The expected picture is made from the once blurred one, not from src. The check after it
    // makes sure the second pass changed something, which equality alone would not show if both
    // passes did nothing.
    EXPECT_TRUE(samePixels(twice, motionBlurBySampling(once, 12, 1, -1)));
    EXPECT_FALSE(samePixels(twice, once));
}

TEST(Emboss, EdgeFacingTheLightIsBrightAndFlatIsMidGrey)
{
    struct Case {
        const char* name;
        std::vector<std::vector<QRgb>> rows;
        std::vector<int> expectedRow;  // every row comes out alike
    };
    const QRgb k = greyRgb(0), w = greyRgb(255);
    // The expected rows fit 128 plus the scaled difference of west minus east neighbour, with the
    // border pixel standing in for one outside. At depth 500 a step of 255 is scaled by 2.5 and
    // clipped to 0 or 255. In the first case columns 0 and 1 have black to the west and white to
    // the east, giving 0, while column 2 sees white on both sides and stays 128.
    const Case cases[] = {
        {"dark west, light east", {{k, w, w}, {k, w, w}, {k, w, w}}, {0, 0, 128}},
        {"light west, dark east", {{w, k, k}, {w, k, k}, {w, k, k}}, {255, 255, 128}},
        {"flat", {{w, w, w}, {w, w, w}, {w, w, w}}, {128, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img = fromRows(c.rows);
        emboss(img, {1, -1}, 500);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(img.pixel(x, y) & 0xffffff, greyRgb(c.expectedRow[x]) & 0xffffff)
                    << x << "," << y;
    }
}

TEST(Emboss, DepthScalesTheRelief)
{
    // Neighbours 10 apart in brightness: relief 10 * depth / 200.
    QImage img = fromRows({{greyRgb(100), greyRgb(110)}});
    QImage shallow = img, deep = img;
    emboss(shallow, {1, 0}, 200);
    emboss(deep, {1, 0}, 500);
    // The brighter pixel lies on the side of the offset, so the relief is taken away from mid
    // grey: 10 * 200 / 200 = 10, and 10 * 500 / 200 = 25.
    EXPECT_EQ(qRed(shallow.pixel(0, 0)), 128 - 10);
    EXPECT_EQ(qRed(deep.pixel(0, 0)), 128 - 25);
}

TEST(Mosaic, TilesTakeTheMeanIncludingPartTilesAtTheEdges)
{
    QImage img = fromRows({{greyRgb(10), greyRgb(20), greyRgb(30)},
                           {greyRgb(40), greyRgb(50), greyRgb(61)},
                           {greyRgb(200), greyRgb(100), greyRgb(7)}});
    mosaic(img, 2);
    // Tiles start at the top left, so size 2 leaves narrower ones at the right and bottom. The
    // full tile is (10 + 20 + 40 + 50) / 4 = 30. The right one is (30 + 61) / 2 = 45.5, which must
    // round up to 46, and the corner pixel keeps its 7.
    const int expected[3][3] = {{30, 30, 46}, {30, 30, 46}, {150, 150, 7}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(img.pixel(x, y) & 0xffffff, greyRgb(expected[y][x]) & 0xffffff) << x << "," << y;
}

TEST(PixelEffects, KnownPixels)
{
    struct Case {
        const char* name;
        std::function<void(QImage&)> effect;
        QRgb in, out;
    };
    // The sepia numbers show two roundings. The weights are thousandths: 200, 100, 50 give 60 + 59
    // + 5.5 = 124.5, rounded to a grey of 125. Each share is then tripled, so red is 125 * 1.5 =
    // 187.5, or 188; working from 124.5 would give 187. For white, red would reach 382 and is
    // clipped to 255.
    const Case cases[] = {
        {"invert", [](QImage& i) { invert(i); }, qRgb(1, 2, 3), qRgb(254, 253, 252)},
        {"sepia", [](QImage& i) { colouredGrey(i, {300, 590, 110}, {500, 300, 200}); },
         qRgb(200, 100, 50), qRgb(188, 113, 75)},
        {"sepia of white clips red only", [](QImage& i) { colouredGrey(i, {300, 590, 110}, {500, 300, 200}); },
         qRgb(255, 255, 255), qRgb(255, 230, 153)},
        {"black and white", [](QImage& i) { colouredGrey(i, {300, 590, 110}, {333, 333, 334}); },
         qRgb(200, 100, 50), qRgb(125, 125, 125)},
        {"lighten", [](QImage& i) { changeBrightness(i, 25); }, qRgb(0, 240, 100), qRgb(25, 255, 125)},
        {"darken", [](QImage& i) { changeBrightness(i, -25); }, qRgb(10, 240, 100), qRgb(0, 215, 75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pixels wide with the second one checked, so an effect that handles just the first
        // pixel fails.
        QImage img(2, 1, QImage::Format_RGB32);
        img.fill(c.in);
        c.effect(img);
        EXPECT_EQ(img.pixel(1, 0) & 0xffffff, c.out & 0xffffff);
    }
}

TEST(PixelEffects, OtherFormatsAreWorkedOnAsRgb)
{
    QImage img(2, 2, QImage::Format_RGB888);
    img.fill(qRgb(10, 20, 30));
    invert(img);
    // The effect replaces the caller's image with an RGB32 one, so code holding a picture in
    // another format must not expect to get that format back.
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(0, 0) & 0xffffff, qRgb(245, 235, 225) & 0xffffff);
}

TEST(Noise, TouchesOnlyTheChosenChannelWithinItsReach)
{
    const QImage src = randomPicture(40, 30, 11);
    QImage img = src;
    addNoise(img, Channel::Red, 500, 42);
    int changed = 0, largest = 0;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb a = src.pixel(x, y), b = img.pixel(x, y);
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 1200 of
            // them.
            ASSERT_EQ(qGreen(a), qGreen(b));
            ASSERT_EQ(qBlue(a), qBlue(b));
            const int d = std::abs(qRed(a) - qRed(b));
            changed += d != 0;
            largest = std::max(largest, d);
        }
    // The upper limit is strict, while the two lower ones leave room for chance: a draw may be
    // zero, and the largest one need not reach the limit.
    EXPECT_LE(largest, 63);
    EXPECT_GT(largest, 40);
    EXPECT_GT(changed, src.width() * src.height() * 9 / 10);
}

TEST(Noise, SameSeedRepeatsAndTwiceAddsUp)
{
    QImage flat(64, 64, QImage::Format_RGB32);
    // Mid grey leaves room on both sides. Two passes of at most 63 each stay within 2 to 254, so
    // clipping cannot shrink the spread measured below.
    flat.fill(qRgb(128, 128, 128));
    QImage a = flat, b = flat;
    addNoise(a, Channel::Red, 500, 1);
    addNoise(b, Channel::Red, 500, 1);
    EXPECT_TRUE(samePixels(a, b));

    // The mean squared distance from the starting value 128, not from the picture's own mean, so a
    // general shift in brightness would count as well.
    auto spread = [&](const QImage& img) {
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                sum += std::pow(qRed(img.pixel(x, y)) - 128, 2);
        return sum / (img.width() * img.height());
    };
    QImage twice = a;
    // A new seed keeps the second pass independent of the first. Repeating seed 1 would double
    // each deviation and make the spread fourfold instead of twofold.
    addNoise(twice, Channel::Red, 500, 2);
    EXPECT_GT(spread(twice), spread(a) * 1.6);  // variances add: about twice
}

TEST(Noise, AGrainMovesAsOne)
{
    QImage img(9, 7, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    addNoise(img, Channel::Red, 500, 3, 4);
    // Integer division finds the top left pixel of the grain: x = 7 gives 7 / 4 * 4 = 4. The sides
    // 9 and 7 are no multiples of 4, so cut-off grains at the right and bottom are covered too.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            EXPECT_EQ(img.pixel(x, y), img.pixel(x / 4 * 4, y / 4 * 4)) << x << "," << y;
    // The six grains do not all move alike.
    QSet<QRgb> grains;
    for (int y = 0; y < 7; y += 4)
        for (int x = 0; x < 9; x += 4)
            grains.insert(img.pixel(x, y));
    // Different grains may draw the same value by chance, so the test asks for more than one
    // colour and not for six.
    EXPECT_GT(grains.size(), 1);
}

}  // namespace
}  // namespace orl::imaging
