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

// Expected values worked by hand from the picture's proportions.
const std::vector<CropCase> kCropCases = {
    {"fitted, exact half scale", {400, 300}, {800, 600}, {}, {}, {400, 300}, {0, 0, 400, 300},
     {0, 0, 800, 600}},
    {"fitted scroll does nothing", {400, 300}, {800, 600}, {}, {20, 20}, {400, 300},
     {0, 0, 400, 300}, {0, 0, 800, 600}},
    // Zoom 200 keeps the centre (400,300): scroll 200,150.
    {"zoom 200 keeps the centre", {400, 300}, {800, 600}, {100}, {}, {800, 600},
     {-200, -150, 800, 600}, {200, 150, 400, 300}},
    {"zoom 200, scrolled back 20 and down 1", {400, 300}, {800, 600}, {100}, {-20, 1}, {800, 600},
     {-180, -151, 800, 600}, {180, 151, 400, 300}},
    {"zoom 200, scrolled past the end", {400, 300}, {800, 600}, {100}, {1000, 1000}, {800, 600},
     {-400, -300, 800, 600}, {400, 300, 400, 300}},
    {"zoom 50 is centred and whole", {400, 300}, {800, 600}, {-50}, {5, 5}, {200, 150},
     {100, 75, 200, 150}, {0, 0, 800, 600}},
    // 408x306 shown, centre kept at scroll 4,3: x 4*800/408=7.8 to 404*800/408=792.2.
    {"one step in", {400, 300}, {800, 600}, {2}, {}, {408, 306}, {-4, -3, 408, 306},
     {8, 6, 784, 588}},
    {"wide picture fitted is centred", {400, 300}, {1600, 600}, {}, {}, {400, 150},
     {0, 75, 400, 150}, {0, 0, 1600, 600}},
    {"wide picture zoomed crops the middle", {400, 300}, {1600, 600}, {100}, {}, {800, 300},
     {-200, 0, 800, 300}, {400, 0, 800, 600}},
    {"portrait picture fitted", {400, 300}, {600, 800}, {}, {}, {225, 300}, {87, 0, 225, 300},
     {0, 0, 600, 800}},
    // A 4:3 photo is a little narrower than a 397x297 view.
    {"camera photo in the landscape view", {397, 297}, {4000, 3000}, {}, {}, {396, 297},
     {0, 0, 396, 297}, {0, 0, 4000, 3000}},
    // Two steps out and one in: 100 -> 98 -> 96 -> 98.
    {"steps add up", {400, 300}, {800, 600}, {-2, -2, 2}, {}, {392, 294}, {4, 3, 392, 294},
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
    EXPECT_EQ(g.zoom(), 102);
    g.zoomBy(-2);
    EXPECT_EQ(g.mode(), ViewGeometry::Mode::Zoomed);
    EXPECT_EQ(g.zoom(), 100);
}

TEST(ViewGeometry, ZoomFactorStaysPositiveAndBounded)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    g.zoomBy(-500);
    EXPECT_EQ(g.zoom(), ViewGeometry::kMinZoom);
    EXPECT_EQ(g.displayedSize(), QSize(8, 6));
    g.zoomBy(1'000'000);
    EXPECT_EQ(g.zoom(), ViewGeometry::kMaxZoom);
    EXPECT_EQ(g.displayedSize(), QSize(40000, 30000));
    // Still one picture pixel per 50 view pixels at the far corner.
    g.scrollBy(1'000'000, 1'000'000);
    EXPECT_EQ(g.visiblePictureRect(), QRect(792, 594, 8, 6));
}

TEST(ViewGeometry, NewPictureKeepsZoomAndClampsScroll)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    g.zoomBy(100);
    g.scrollBy(1000, 1000);
    g.setPictureSize({400, 300});  // now shown 400x300 at zoom 200 = 800x600
    EXPECT_EQ(g.zoom(), 200);
    EXPECT_EQ(g.displayedSize(), QSize(800, 600));
    EXPECT_EQ(g.visiblePictureRect(), QRect(200, 150, 200, 150));
    g.setPictureSize({200, 300});  // portrait: 400 high at zoom 200 is 400x600
    EXPECT_EQ(g.displayedSize(), QSize(400, 600));
    EXPECT_EQ(g.scrollX(), 0);
    EXPECT_EQ(g.scrollY(), 300);
}

TEST(ViewGeometry, PointsMapThroughZoomAndScroll)
{
    ViewGeometry g({400, 300});
    g.setPictureSize({800, 600});
    EXPECT_EQ(g.toPicture({100, 50}), QPointF(200, 100));
    g.zoomBy(300);  // zoom 400: 1600x1200, centre kept at scroll 600,450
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
