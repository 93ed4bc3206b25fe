// The designer as it stands on a screen of 1600 by 1000: it fits, keeps its
// size whatever the user shows, and no part of a page lies over another.

#include "wallfixture.h"

#include "support/realinput.h"
#include "designer/pictureslot.h"
#include "wall/imprinttab.h"
#include "wall/layoutstab.h"
#include "wall/rearcover.h"
#include "wall/screenpictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace orl::wall::test {
namespace {

using orl::test::real::click;
using orl::test::real::clickTab;
using orl::test::real::showForInput;

// Measures the designer by driving it with clicks and comparing widget sizes and rectangles. Each
// test starts with shown(), because the other helpers dereference the designer that open() creates
// there. After a click, events are pumped before anything is measured, so geometry is read once
// the layout has caught up. Widgets are found by object name, so renaming one in the designer
// fails the tests that look it up.
class WallOnScreen : public WallFixture {
protected:
    picalendarwall& shown()
    {
        picalendarwall& wall = open("Garden");
        // Shown by the program's rule for windows, as the launcher shows it.
        wall.showModeless();
        showForInput(&wall);
        settle();
        return wall;
    }
    // One pass is not enough to count on: handling an event can post another, such as a repaint
    // after a relayout.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // A missing name records a failure and still returns null, since gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    template <typename T>
    T* named(const char* name) const
    {
        T* found = designer->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void clickPageTab(int page)
    {
        QTabBar* tabs = named<QTabBar>("pageframe4");
        clickTab(tabs, page);
        settle();
    }
    void clickSideTab(int index)
    {
        QTabBar* tabs = designer->sideTabs().tabBar();
        clickTab(tabs, index);
        settle();
    }
    // Mapped to the designer's coordinates, so widgets with different parents can be compared; `w`
    // must be a descendant of the designer.
    QRect rectIn(const QWidget* w) const { return QRect(w->mapTo(designer.get(), QPoint(0, 0)), w->size()); }
    int screenHeight() const { return designer->screen()->availableGeometry().height(); }
};

TEST_F(WallOnScreen, OpensWithinTheScreenWithRoomForTheThemeList)
{
    picalendarwall& wall = shown();
    EXPECT_LE(wall.height(), screenHeight());
    EXPECT_LE(wall.width(), wall.screen()->availableGeometry().width());
    clickSideTab(1);
    auto* list = named<QListWidget>("List1");
    ASSERT_GT(list->count(), 12);
    const int rowHeight = list->sizeHintForRow(0);
    // sizeHintForRow gives -1 when it has no row to measure, and the height is a divisor below.
    ASSERT_GT(rowHeight, 0);
    // Integer division counts whole rows only: with 17 px rows a viewport of 175 px shows 10, one
    // of 169 px shows 9.
    EXPECT_GE(list->viewport()->height() / rowHeight, 10) << "the list is " << list->height() << " px high";
}

TEST_F(WallOnScreen, KeepsItsSizeWhateverIsShown)
{
    picalendarwall& wall = shown();
    const QSize opened = wall.size();
    const struct {
        const char* what;
        // The steps run in order and build on each other: the photo kind and the photo slot are
        // reached on the rear cover page opened just before them. Each widget is looked up when
        // its step runs.
        std::function<void()> step;
    } steps[] = {
        {"Family Planner", [&] { click(named<QAbstractButton>("optFamilyPlanner")); }},
        {"Standard", [&] { click(named<QAbstractButton>("optStandard")); }},
        {"the cover", [&] { clickPageTab(0); }},
        {"the rear cover", [&] { clickPageTab(13); }},
        {"its photo kind", [&] { click(named<QAbstractButton>("backKind3")); }},
        {"its photo slot", [&] {
             // The dialog is cancelled, so no picture is written, but the fixture still records
             // it; the count after the loop relies on that.
             dialogsWill({false});
             click(&wall.rearCover().slot(), QPoint(4, 4));
         }},
        {"a month", [&] { clickPageTab(3); }},
    };
    for (const auto& s : steps) {
        s.step();
        settle();
        // Compared with the size at opening, not with the previous step, so small changes cannot
        // add up unnoticed.
        EXPECT_EQ(wall.size(), opened) << "after " << s.what;
        EXPECT_LE(wall.height(), screenHeight()) << "after " << s.what;
    }
    EXPECT_FALSE(wall.layoutsTab().namesVisible());
    EXPECT_EQ(dialogs.size(), 1u) << "the rear slot's click reached the slot";
}

TEST_F(WallOnScreen, EveryPageHasOneRowOfBinderRings)
{
    picalendarwall& wall = shown();
    for (int page : {0, 1, 12, 13}) {
        clickPageTab(page);
        int rows = 0;
        // The search also finds rings on pages not in front; isVisibleTo leaves those out.
        for (const BinderRings* row : wall.findChildren<BinderRings*>())
            rows += row->isVisibleTo(&wall) ? 1 : 0;
        EXPECT_EQ(rows, 1) << "page " << page;
    }
}

TEST_F(WallOnScreen, TheRearCoverPhotoKindLaysNothingOverThePhotoArea)
{
    picalendarwall& wall = shown();
    clickPageTab(13);
    click(named<QAbstractButton>("backKind3"));
    // The rectangles below mean something only while the photo kind's panel is the one in front,
    // so the test stops here otherwise.
    ASSERT_EQ(wall.rearCover().panelPage(), 2);
    const QRect panel = rectIn(&wall.rearCover());
    const QRect photo = rectIn(named<QWidget>("backPhotoArea"));
    EXPECT_TRUE(panel.contains(photo));
    for (const char* name : {"backSample", "backCoverYearLabel", "backCoverYear"}) {
        const QRect r = rectIn(named<QWidget>(name));
        // Touching edges pass, as QRect counts whole pixels: a label covering x 60 to 99 does not
        // intersect an area starting at x 100.
        EXPECT_FALSE(r.intersects(photo)) << name;
        EXPECT_TRUE(panel.contains(r)) << name;
    }
    for (const QAbstractButton* kind : wall.rearCover().findChildren<QAbstractButton*>(QRegularExpression("^backKind")))
        EXPECT_FALSE(rectIn(kind).intersects(photo)) << kind->text().toStdString();
}

TEST_F(WallOnScreen, TheEmptyImprintBoxesStandOutAndSayWhatAClickDoes)
{
    picalendarwall& wall = shown();
    clickSideTab(3);
    for (designer::PictureSlot* box : {&wall.imprintTab().logo(), &wall.imprintTab().wide()}) {
        const std::string name = box->objectName().toStdString();
        ASSERT_TRUE(box->isVisibleTo(&wall)) << name;
        EXPECT_TRUE(box->hint()->isVisibleTo(&wall)) << name;
        EXPECT_EQ(box->hint()->text(), "Click Here To Select Image") << name;
        EXPECT_FALSE(box->toolTip().isEmpty()) << name;
        // Against the panel just beside it, the box shows: its edge and its
        // hint are drawn in colours well apart from the panel's.
        const QImage panel = wall.grab(QRect(box->mapTo(&wall, QPoint(-4, box->height() / 2)), QSize(1, 1))).toImage();
        // A single pixel, 4 px left of the box at half its height, stands for the panel. qGray
        // reduces it to lightness from 0 to 255, so a difference in hue alone does not count.
        const int ground = qGray(panel.pixel(0, 0));
        const QImage drawn = box->grab().toImage();
        int apart = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                apart += std::abs(qGray(drawn.pixel(x, y)) - ground) >= 80 ? 1 : 0;
        // One pixel in a hundred must differ by 80 or more: a box grabbed at 200 by 80 needs 160
        // such pixels.
        EXPECT_GE(apart, drawn.width() * drawn.height() / 100) << name;
    }
    // A box that shows the picture needs no hint.
    wall.imprintTab().showPicture(nativeOf(writePicture("Garden_03CoImage.jpg", {400, 100})), false);
    // The two boxes are checked apart, so a picture in one must not take away the other's hint.
    EXPECT_FALSE(wall.imprintTab().wide().hint()->isVisibleTo(&wall));
    EXPECT_TRUE(wall.imprintTab().logo().hint()->isVisibleTo(&wall));
}

}  // namespace
}  // namespace orl::wall::test
