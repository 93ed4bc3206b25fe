/*
 * Drives TextBox directly, with no window, to pin down where a new box starts, where the move
 * buttons stop and how the size buttons behave without a stop.
 */
#include "pictures/textbox.h"

#include <gtest/gtest.h>

namespace orl::pictures {
namespace {

TEST(TextBox, StartsAtFiveFiveWithTheDisplayedSize)
{
    const TextBox box = TextBox::atLoad({397, 264});
    EXPECT_EQ(box.overlay("x").rect, QRect(5, 5, 397, 264));
    EXPECT_EQ(box.fontName, "Arial");
    EXPECT_EQ(box.fontSize, 14);
    EXPECT_EQ(box.colour, QColor(Qt::black));
    EXPECT_TRUE(box.wordWrap);
}

TEST(TextBox, MovesStopAtTheirBounds)
{
    struct Case {
        const char* name;
        void (TextBox::*move)();
        int clicks;
        int left, top;
    };
    // Moves go in steps of 5 from (5, 5), so 300 takes 59 clicks down and 400 takes 79 to the
    // right; 100 clicks run past both stops.
    const Case cases[] = {
        {"up from the start reaches 0 and stays", &TextBox::moveUp, 3, 5, 0},
        {"left from the start reaches 0 and stays", &TextBox::moveLeft, 3, 0, 5},
        {"down stops at 300", &TextBox::moveDown, 100, 5, 300},
        {"right stops at 400", &TextBox::moveRight, 100, 400, 5},
        {"one step down", &TextBox::moveDown, 1, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox box = TextBox::atLoad({100, 100});
        for (int i = 0; i < c.clicks; ++i)
            (box.*c.move)();
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.top);
    }
}

TEST(TextBox, SizeButtonsHaveNoBoundAndTurnWrapOn)
{
    TextBox box = TextBox::atLoad({10, 10});
    box.wordWrap = false;
    // Width goes 10, 5, 0, -5, so the third call shows that nothing holds it at zero.
    box.changeWidth(-5);
    box.changeWidth(-5);
    box.changeWidth(-5);
    EXPECT_EQ(box.width, -5);
    EXPECT_TRUE(box.wordWrap);
    box.wordWrap = false;
    box.changeHeight(5);
    EXPECT_EQ(box.height, 15);
    EXPECT_TRUE(box.wordWrap);
}

}  // namespace
}  // namespace orl::pictures
