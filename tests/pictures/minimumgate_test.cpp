/*
 * Checks the decisions behind the picture dialogs without opening a window or a picture file. The
 * settings of a dialog kind go into runGate together with a stage and a displayed size, and out
 * come the state of Save and, where the stage decides them, of the notice and the hint. The same
 * settings and a source's byte count go into qualityFactorFor. The expected sizes and factors are
 * written out here and not read from the settings, so a changed setting fails a test until the
 * tables below are changed with it.
 */
#include "pictures/dialogsettings.h"
#include "pictures/minimumgate.h"

#include <gtest/gtest.h>

namespace orl::pictures {
namespace {

using K = PictureDialogKind;

// One row per dialog with one minimum per gate stage. The three are kept apart because they differ
// in some dialogs: the landscape lookup wants 297 rows at load and 298 later.
struct Minimums {
    K kind;
    QSize atLoad, afterZoom, afterPick;
};

// Each dialog's minimum displayed sizes, as the dialogs are to be built.
const Minimums kMinimums[] = {
    {K::editimagelookup, {397, 297}, {397, 298}, {397, 298}},
    {K::editimagelookupcdcase, {331, 229}, {331, 229}, {331, 229}},
    {K::editimagebigcdcase, {350, 406}, {350, 406}, {350, 406}},
    {K::editimageportrait, {298, 397}, {298, 397}, {298, 397}},
    {K::editimagelookupposter, {397, 264}, {397, 264}, {397, 264}},
    {K::editimageportraitposter, {264, 397}, {264, 397}, {264, 397}},
    {K::editimagesponsor1by1, {70, 70}, {70, 70}, {69, 70}},
    {K::editimagesponsor4by1, {392, 98}, {384, 96}, {384, 96}},
    {K::editimagedaypics, {75, 52}, {75, 52}, {75, 52}},
};

// Width and height are each lowered alone, so a gate that looked at one side only would fail here.
// For the landscape lookup at load 397x297 and 697x597 must pass, while 396x297 and 397x296 must
// not.
TEST(MinimumGate, EachDialogPassesAtItsMinimumAndNotOnePixelBelow)
{
    for (const Minimums& m : kMinimums) {
        const PictureDialogSettings& s = settingsFor(m.kind);
        for (const auto& [stage, minimum] :
             {std::pair{GateStage::Load, m.atLoad}, std::pair{GateStage::Zoom, m.afterZoom},
              std::pair{GateStage::NewPick, m.afterPick}}) {
            SCOPED_TRACE(testing::Message() << s.name.toStdString() << " stage " << int(stage));
            EXPECT_TRUE(runGate(s, stage, minimum).saveEnabled);
            EXPECT_TRUE(runGate(s, stage, minimum + QSize(300, 300)).saveEnabled);
            EXPECT_FALSE(runGate(s, stage, minimum - QSize(1, 0)).saveEnabled);
            EXPECT_FALSE(runGate(s, stage, minimum - QSize(0, 1)).saveEnabled);
            EXPECT_FALSE(runGate(s, stage, {0, 0}).saveEnabled);
        }
    }
}

TEST(MinimumGate, TheOddOnesOut)
{
    // Written out by hand where the stages disagree. 388x97 lies between the imprint's later
    // minimum of 384x96 and its 392x98 at load, so the same size is refused at one stage and
    // accepted at another.
    struct Case {
        K kind;
        GateStage stage;
        QSize displayed;
        bool passes;
    };
    const Case cases[] = {
        // 297 high will do at load, 298 after a zoom step or a new pick.
        {K::editimagelookup, GateStage::Load, {397, 297}, true},
        {K::editimagelookup, GateStage::Zoom, {397, 297}, false},
        {K::editimagelookup, GateStage::NewPick, {397, 297}, false},
        // 69 wide is enough after a new pick only.
        {K::editimagesponsor1by1, GateStage::NewPick, {69, 70}, true},
        {K::editimagesponsor1by1, GateStage::Zoom, {69, 70}, false},
        {K::editimagesponsor1by1, GateStage::Load, {69, 70}, false},
        // The wide imprint asks less after a zoom step or a new pick than at load.
        {K::editimagesponsor4by1, GateStage::Load, {388, 97}, false},
        {K::editimagesponsor4by1, GateStage::Zoom, {388, 97}, true},
        {K::editimagesponsor4by1, GateStage::NewPick, {384, 96}, true},
        {K::editimagesponsor4by1, GateStage::NewPick, {383, 96}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << settingsFor(c.kind).name.toStdString() << " stage "
                                        << int(c.stage) << " " << c.displayed.width() << "x"
                                        << c.displayed.height());
        EXPECT_EQ(runGate(settingsFor(c.kind), c.stage, c.displayed).saveEnabled, c.passes);
    }
}

// Notice and hint have three states: true shows, false hides, and nullopt means that the stage
// does not decide. An empty optional is not equal to false, so these comparisons tell "hide it"
// from "leave it as it is".
TEST(MinimumGate, LoadSetsNoticeAndHintZoomTheNoticeNewPickNeither)
{
    const PictureDialogSettings& lookup = settingsFor(K::editimagelookup);
    const QSize small(10, 10), big(1000, 1000);

    GateOutcome o = runGate(lookup, GateStage::Load, small);
    EXPECT_EQ(o.noticeShown, true);
    EXPECT_EQ(o.hintShown, true);
    o = runGate(lookup, GateStage::Load, big);
    EXPECT_EQ(o.noticeShown, false);
    EXPECT_EQ(o.hintShown, false);

    o = runGate(lookup, GateStage::Zoom, big);
    EXPECT_EQ(o.noticeShown, false);
    EXPECT_EQ(o.hintShown, std::nullopt);

    // Even a size that fails the gate leaves both signs undecided after a new pick; whatever load
    // or the last zoom step set stays on screen.
    o = runGate(lookup, GateStage::NewPick, small);
    EXPECT_EQ(o.noticeShown, std::nullopt);
    EXPECT_EQ(o.hintShown, std::nullopt);

    // Without a hint label or a notice, Save is the only sign.
    o = runGate(settingsFor(K::editimagelookupcdcase), GateStage::Load, small);
    EXPECT_EQ(o.hintShown, std::nullopt);
    o = runGate(settingsFor(K::editimagedaypics), GateStage::Load, small);
    EXPECT_FALSE(o.saveEnabled);
    EXPECT_EQ(o.noticeShown, std::nullopt);
    EXPECT_EQ(o.hintShown, std::nullopt);
}

// The limit is exclusive: a source of exactly 1,000,000 bytes still gets factor 2, and the
// dialog's own larger factor begins at 1,000,001. A larger factor means a coarser JPEG.
TEST(QualityFactor, LargeSourcesAreCompressedMoreFromOneByteOverAMillion)
{
    struct Case {
        K kind;
        int large;
    };
    const Case cases[] = {
        {K::editimagelookup, 20},        {K::editimagelookupcdcase, 20},   {K::editimagebigcdcase, 20},
        {K::editimageportrait, 20},      {K::editimagelookupposter, 15},   {K::editimageportraitposter, 15},
        {K::editimagesponsor1by1, 100},  {K::editimagesponsor4by1, 100},   {K::editimagedaypics, 20},
    };
    for (const Case& c : cases) {
        const PictureDialogSettings& s = settingsFor(c.kind);
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(qualityFactorFor(s, 1'000'000), 2);
        EXPECT_EQ(qualityFactorFor(s, 1'000'001), c.large);
        EXPECT_EQ(qualityFactorFor(s, 10), 2);
    }
}

}  // namespace
}  // namespace orl::pictures
