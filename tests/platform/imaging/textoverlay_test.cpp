/*
 * Judges drawText by its ink: each test draws on an all-white picture and looks at the bounding
 * box of the pixels that are no longer white. The exact glyph shapes depend on the font in use, so
 * the expectations for drawn text are ranges and ratios, not exact pictures.
 */
#include "platform/imaging/textoverlay.h"

#include <gtest/gtest.h>

namespace orl::imaging {
namespace {

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, inked() would count leftovers as
    // text.
    img.fill(Qt::white);
    return img;
}

// The bounding box of the pixels the text changed.
QRect inked(const QImage& img)
{
    // The box starts null, and uniting it with a one-pixel rectangle gives that rectangle, so a
    // box still null at the end means no pixel changed.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(DrawText, EmptyTextLeavesThePicture)
{
    QImage img = white(50, 50);
    drawText(img, OverlayText{});
    EXPECT_TRUE(inked(img).isNull());
}

TEST(DrawText, StartsAtTheRectanglesTopLeftInItsColour)
{
    QImage img = white(300, 120);
    OverlayText overlay;
    overlay.text = "Summer 2024";
    overlay.rect = QRect(5, 5, 290, 110);
    overlay.colour = QColor(200, 0, 0);
    drawText(img, overlay);
    const QRect box = inked(img);
    ASSERT_FALSE(box.isNull());
    EXPECT_GE(box.left(), 5);
    EXPECT_LE(box.left(), 10);
    EXPECT_GE(box.top(), 5);
    EXPECT_LE(box.bottom(), 5 + 30);  // one line of 14 points
    // Smoothed glyph edges blend with the white, so one pixel of the pure colour is enough.
    bool sawRed = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            sawRed |= img.pixel(x, y) == qRgb(200, 0, 0);
    EXPECT_TRUE(sawRed);
}

TEST(DrawText, WordWrapBreaksLinesInsideTheRectangle)
{
    OverlayText overlay;
    overlay.text = "one two three four five six seven eight nine ten";
    overlay.rect = QRect(5, 5, 120, 200);
    QImage wrapped = white(400, 220), single = white(400, 220);
    drawText(wrapped, overlay);
    overlay.wordWrap = false;
    drawText(single, overlay);
    EXPECT_LE(inked(wrapped).right(), 5 + 120);
    EXPECT_GT(inked(wrapped).height(), 2 * inked(single).height());
    // Unwrapped, the one line is cut at the rectangle's edge.
    EXPECT_LE(inked(single).right(), 5 + 120);
}

TEST(DrawText, LayoutUnitsScaleToTheFullPicture)
{
    OverlayText overlay;
    overlay.text = "Garden";
    overlay.rect = QRect(20, 10, 200, 80);
    QImage shown = white(240, 100), full = white(960, 400);
    drawText(shown, overlay);
    // At factor 4 the rectangle's corner 20,10 lands on 80,40; the tolerances below leave room for
    // glyphs rounded differently at each size.
    drawText(full, overlay, 4.0);
    const QRect small = inked(shown), big = inked(full);
    EXPECT_NEAR(big.left(), small.left() * 4, 6);
    EXPECT_NEAR(big.top(), small.top() * 4, 6);
    EXPECT_NEAR(big.width(), small.width() * 4, 12);
    EXPECT_NEAR(big.height(), small.height() * 4, 12);
}

}  // namespace
}  // namespace orl::imaging
