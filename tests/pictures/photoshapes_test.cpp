// Photos of the common camera and phone shapes in each of the nine dialogs,
// handled as a user does: the pick, then Zoom In clicked through the window.
#include "dialogfixture.h"
#include "support/realinput.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

namespace orl::pictures::test {
namespace {

using K = PictureDialogKind;

QRect placeInWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

struct Shape {
    const char* name;
    QSize size;
};

const Shape kShapes[] = {
    {"4:3", {2400, 1800}},  {"3:4", {1800, 2400}},  {"3:2", {3000, 2000}}, {"2:3", {2000, 3000}},
    {"16:9", {1920, 1080}}, {"9:16", {1080, 1920}}, {"1:1", {1200, 1200}},
};

// The shapes each slot takes as they come; every other needs zooming.
struct Slot {
    K kind;
    std::vector<std::string> fitsAsItComes;
};

const Slot kSlots[] = {
    {K::editimagelookup, {"4:3"}},
    {K::editimagelookupcdcase, {}},
    {K::editimagebigcdcase, {}},
    {K::editimageportrait, {"3:4"}},
    {K::editimagelookupposter, {"3:2"}},
    {K::editimageportraitposter, {"2:3"}},
    {K::editimagesponsor1by1, {"1:1"}},
    {K::editimagesponsor4by1, {}},
    {K::editimagedaypics, {}},
};

// A photo of the slot's shape can be saved at once; one of any other shape
// after a single Zoom In; and while zooming hides the notice, the zoom
// buttons stay under the pointer.
TEST_F(PictureDialogTest, EveryCommonPhotoShapeInEveryDialog)
{
    std::vector<QString> photos;
    for (const Shape& shape : kShapes)
        photos.push_back(picture(QString("%1x%2.jpg").arg(shape.size.width()).arg(shape.size.height()),
                                 shape.size));
    for (const Slot& slot : kSlots) {
        const PictureDialogSettings& s = settingsFor(slot.kind);
        for (size_t i = 0; i < std::size(kShapes); ++i) {
            const Shape& shape = kShapes[i];
            SCOPED_TRACE(testing::Message() << s.name.toStdString() << " " << shape.name);
            const bool fits = std::find(slot.fitsAsItComes.begin(), slot.fitsAsItComes.end(), shape.name)
                              != slot.fitsAsItComes.end();
            PictureDialog* d = open(slot.kind, photos[i]);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(orl::test::real::waitUntil([d] { return orl::test::real::takesInput(d); }));
            EXPECT_EQ(saveEnabled(d), fits);
            EXPECT_EQ(shown(d, "zoomNotice"), s.zoomNotice && !fits);

            auto* zoomIn = control<QPushButton>(d, "zoomIn");
            auto* zoomOut = control<QPushButton>(d, "zoomOut");
            const QRect inAtLoad = placeInWindow(zoomIn), outAtLoad = placeInWindow(zoomOut);
            int clicks = 0;
            while (!saveEnabled(d) && clicks < 5) {
                orl::test::real::click(zoomIn);
                ++clicks;
            }
            EXPECT_EQ(clicks, fits ? 0 : 1);
            EXPECT_TRUE(saveEnabled(d));
            EXPECT_FALSE(shown(d, "zoomNotice"));
            EXPECT_EQ(placeInWindow(zoomIn), inAtLoad);
            EXPECT_EQ(placeInWindow(zoomOut), outAtLoad);

            // Zooming further in never loses the gate.
            orl::test::real::click(zoomIn);
            EXPECT_TRUE(saveEnabled(d));
            d->close();
            settle();
        }
    }
}

// Every size of an exact 4:3 camera photo passes the landscape gate at
// load, and so does every exact 3:2 photo in the poster's landscape slot.
TEST(PhotoShapes, ExactCameraShapesPassTheirSlotsGateAtLoad)
{
    struct Sweep {
        K kind;
        int across, down;  // the photo's shape
    };
    for (const Sweep& sweep : {Sweep{K::editimagelookup, 4, 3}, Sweep{K::editimageportrait, 3, 4},
                               Sweep{K::editimagelookupposter, 3, 2},
                               Sweep{K::editimageportraitposter, 2, 3}}) {
        const PictureDialogSettings& s = settingsFor(sweep.kind);
        for (int unit = 200; unit <= 2000; ++unit) {
            const QSize photo(sweep.across * unit, sweep.down * unit);
            imaging::ViewGeometry view(s.viewSize());
            view.setPictureSize(photo);
            ASSERT_TRUE(runGate(s, GateStage::Load, view.displayedSize()).saveEnabled)
                << s.name.toStdString() << " " << photo.width() << "x" << photo.height() << " shown at "
                << view.displayedSize().width() << "x" << view.displayedSize().height();
        }
    }
}

}  // namespace
}  // namespace orl::pictures::test
