#include "platform/imaging/viewgeometry.h"

#include <gtest/gtest.h>
#include <vector>

namespace orl::imaging {
namespace {

struct CropCase {
    const char* name;
    QSize view;
    QSize picture;
    std::vector<int> zoomSteps;
    QPoint scroll;           // one scrollBy after the zoom steps
    QSize displayed;
    QRect displayRect;
    QRect crop;
};

// Expected values worked by hand from the picture's proportions. Six zoom
// units double the fitted scale, so a step of 2 multiplies it by 1.26.
const std::vector<CropCase> kCropCases = {
    {"fitted, exact half scale", {400, 300}, {800, 600}, {}, {}, {400, 300}, {0, 0, 400, 300},
     {0, 0, 800, 600}},
    {"fitted scroll does nothing", {400, 300}, {800, 600}, {}, {20, 20}, {400, 300},
     {0, 0, 400, 300}, {0, 0, 800, 600}},
    // Zoom 6 doubles and keeps the centre (400,300): scroll 200,150.
    {"doubled keeps the centre", {400, 300}, {800, 600}, {6}, {}, {800, 600},
     {-200, -150, 800, 600}, {200, 150, 400, 300}},
    {"doubled, scrolled back 20 and down 1", {400, 300}, {800, 600}, {6}, {-20, 1}, {800, 600},
     {-180, -151, 800, 600}, {180, 151, 400, 300}},
    {"doubled, scrolled past the end", {400, 300}, {800, 600}, {6}, {1000, 1000}, {800, 600},
     {-400, -300, 800, 600}, {400, 300, 400, 300}},
    {"halved is centred and whole", {400, 300}, {800, 600}, {-6}, {5, 5}, {200, 150},
     {100, 75, 200, 150}, {0, 0, 800, 600}},
    // 1.26 times: 504x378 shown, centre kept at scroll 52,39: x 52*800/504=82.5
    // to 452*800/504=717.5.
    {"one step in", {400, 300}, {800, 600}, {2}, {}, {504, 378}, {-52, -39, 504, 378},
     {83, 62, 634, 476}},
    {"wide picture fitted is centred", {400, 300}, {1600, 600}, {}, {}, {400, 150},
     {0, 75, 400, 150}, {0, 0, 1600, 600}},
    {"wide picture zoomed crops the middle", {400, 300}, {1600, 600}, {6}, {}, {800, 300},
     {-200, 0, 800, 300}, {400, 0, 800, 600}},
    {"portrait picture fitted", {400, 300}, {600, 800}, {}, {}, {225, 300}, {87, 0, 225, 300},
     {0, 0, 600, 800}},
    // A 4:3 photo fitted whole would leave a 397x297 view one pixel short
    // (396 wide); it fills the view instead, trimming 0.75 pixel of height.
    {"camera photo fills the landscape view", {397, 297}, {4000, 3000}, {}, {}, {397, 298},
     {0, 0, 397, 298}, {0, 0, 4000, 2990}},
    // Two pixels short is another shape: kept whole and centred.
    {"a narrower picture stays whole", {397, 297}, {395, 297}, {}, {}, {395, 297},
     {1, 0, 395, 297}, {0, 0, 395, 297}},
    // Two steps out and one in: one step out, 400/1.26 = 317.5.
    {"steps add up", {400, 300}, {800, 600}, {-2, -2, 2}, {}, {317, 238}, {41, 31, 317, 238},
     {0, 0, 800, 600}},
};

TEST(ViewGeometry, DisplayAndCropFollowZoomAndScroll)
{
    for (const CropCase& c : kCropCases) {
        SCOPED_TRACE(c.name);
        ViewGeometry g(c.view);
        g.setPictureSize(c.picture);
        for (int step : c.zoomSteps)
            g.zoomBy(step);
        g.scrollBy(c.scroll.x(), c.scroll.y());
        EXPECT_EQ(g.displayedSize(), c.displayed);
        EXPECT_EQ(g.displayRect(), c.displayRect);
        EXPECT_EQ(g.visiblePictureRect(), c.crop);
    }
}

TEST(ViewGeometry, FirstZoomStepLeavesTheFittedDisplayForGood)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    EXPECT_EQ(g.mode(), ViewGeometry::Mode::Fitted);
    g.zoomBy(2);
    EXPECT_EQ(g.mode(), ViewGeometry::Mode::Zoomed);
    EXPECT_EQ(g.zoom(), 2);
    g.zoomBy(-2);
    EXPECT_EQ(g.mode(), ViewGeometry::Mode::Zoomed);
    EXPECT_EQ(g.zoom(), 0);
    EXPECT_EQ(g.displayedSize(), QSize(400, 300));
}

// A portrait photo in a landscape view: the first step in goes as far as the
// reach asks, and the steps after it multiply from there.
TEST(ViewGeometry, TheFirstStepInGoesAsFarAsTheReach)
{
    struct Case {
        const char* name;
        QSize view, picture, reach;
        std::vector<int> steps;
        QSize displayed;
    };
    const Case cases[] = {
        {"portrait in landscape", {397, 297}, {3000, 4000}, {397, 298}, {2}, {397, 529}},
        {"then one more step", {397, 297}, {3000, 4000}, {397, 298}, {2, 2}, {500, 667}},
        {"and back", {397, 297}, {3000, 4000}, {397, 298}, {2, 2, -2}, {397, 529}},
        {"one step out of the reach", {397, 297}, {3000, 4000}, {397, 298}, {2, -2}, {315, 420}},
        {"landscape in portrait", {264, 397}, {6000, 4000}, {264, 397}, {2}, {596, 397}},
        {"a wide strip from a square photo", {392, 98}, {1000, 1000}, {384, 96}, {2}, {384, 384}},
        // Where one ordinary step is enough, the reach changes nothing.
        {"nearly there", {397, 297}, {800, 600}, {397, 298}, {2}, {500, 375}},
        {"no reach", {397, 297}, {3000, 4000}, {}, {2}, {281, 374}},
        // Stepping out first is an ordinary step.
        {"out first", {397, 297}, {3000, 4000}, {397, 298}, {-2}, {177, 236}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewGeometry g(c.view);
        g.setPictureSize(c.picture);
        g.setZoomInReach(c.reach);
        for (int step : c.steps)
            g.zoomBy(step);
        EXPECT_EQ(g.displayedSize(), c.displayed);
    }
}

TEST(ViewGeometry, ZoomFactorStaysPositiveAndBounded)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    g.zoomBy(-500);
    EXPECT_EQ(g.zoom(), ViewGeometry::kMinZoom);
    EXPECT_EQ(g.displayedSize(), QSize(13, 9));  // 1/32 of the fitted 400x300
    g.zoomBy(1'000'000);
    EXPECT_EQ(g.zoom(), ViewGeometry::kMaxZoom);
    EXPECT_EQ(g.displayedSize(), QSize(25600, 19200));
    // Still 12 by 9 picture pixels behind the view at the far corner.
    g.scrollBy(1'000'000, 1'000'000);
    EXPECT_EQ(g.visiblePictureRect(), QRect(788, 591, 12, 9));
}

TEST(ViewGeometry, NewPictureKeepsZoomAndClampsScroll)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    g.zoomBy(6);
    g.scrollBy(1000, 1000);
    g.setPictureSize({400, 300});  // now shown 400x300 doubled = 800x600
    EXPECT_EQ(g.zoom(), 6);
    EXPECT_EQ(g.displayedSize(), QSize(800, 600));
    EXPECT_EQ(g.visiblePictureRect(), QRect(200, 150, 200, 150));
    g.setPictureSize({200, 300});  // portrait: 400 high doubled is 400x600
    EXPECT_EQ(g.displayedSize(), QSize(400, 600));
    EXPECT_EQ(g.scrollX(), 0);
    EXPECT_EQ(g.scrollY(), 300);
}

TEST(ViewGeometry, PointsMapThroughZoomAndScroll)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    EXPECT_EQ(g.toPicture({100, 50}), QPointF(200, 100));
    g.zoomBy(12);  // four times: 1600x1200, centre kept at scroll 600,450
    EXPECT_EQ(g.toPicture({0, 0}), QPointF(300, 225));
    EXPECT_EQ(g.toPicture({400, 300}), QPointF(500, 375));
}

TEST(ViewGeometry, NoPictureShowsNothing)
{
    ViewGeometry g({400, 300});
    EXPECT_EQ(g.displayedSize(), QSize(0, 0));
    EXPECT_TRUE(g.visiblePictureRect().isEmpty());
    g.zoomBy(2);
    g.scrollBy(5, 5);
    EXPECT_EQ(g.displayedSize(), QSize(0, 0));
}

}  // namespace
}  // namespace orl::imaging
