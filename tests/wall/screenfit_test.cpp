// The designer as it stands on a screen of 1600 by 1000: it fits, keeps its
// size whatever the user shows, and no part of a page lies over another.

#include "wallfixture.h"

#include "designer/windowinput.h"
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

using designer::test::clickOn;
using designer::test::showForInput;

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
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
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
        clickOn(tabs, tabs->tabRect(page).center());
        settle();
    }
    void clickSideTab(int index)
    {
        QTabBar* tabs = designer->sideTabs().tabBar();
        clickOn(tabs, tabs->tabRect(index).center());
        settle();
    }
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
    ASSERT_GT(rowHeight, 0);
    EXPECT_GE(list->viewport()->height() / rowHeight, 10) << "the list is " << list->height() << " px high";
}

TEST_F(WallOnScreen, KeepsItsSizeWhateverIsShown)
{
    picalendarwall& wall = shown();
    const QSize opened = wall.size();
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"Family Planner", [&] { clickOn(named<QAbstractButton>("optFamilyPlanner")); }},
        {"Standard", [&] { clickOn(named<QAbstractButton>("optStandard")); }},
        {"the cover", [&] { clickPageTab(0); }},
        {"the rear cover", [&] { clickPageTab(13); }},
        {"its photo kind", [&] { clickOn(named<QAbstractButton>("backKind3")); }},
        {"its photo slot", [&] {
             dialogsWill({false});
             clickOn(&wall.rearCover().slot(), {4, 4});
         }},
        {"a month", [&] { clickPageTab(3); }},
    };
    for (const auto& s : steps) {
        s.step();
        settle();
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
        for (const BinderRings* row : wall.findChildren<BinderRings*>())
            rows += row->isVisibleTo(&wall) ? 1 : 0;
        EXPECT_EQ(rows, 1) << "page " << page;
    }
}

TEST_F(WallOnScreen, TheRearCoverPhotoKindLaysNothingOverThePhotoArea)
{
    picalendarwall& wall = shown();
    clickPageTab(13);
    clickOn(named<QAbstractButton>("backKind3"));
    ASSERT_EQ(wall.rearCover().panelPage(), 2);
    const QRect panel = rectIn(&wall.rearCover());
    const QRect photo = rectIn(named<QWidget>("backPhotoArea"));
    EXPECT_TRUE(panel.contains(photo));
    for (const char* name : {"backSample", "backCoverYearLabel", "backCoverYear"}) {
        const QRect r = rectIn(named<QWidget>(name));
        EXPECT_FALSE(r.intersects(photo)) << name;
        EXPECT_TRUE(panel.contains(r)) << name;
    }
    for (const QAbstractButton* kind : wall.rearCover().findChildren<QAbstractButton*>(QRegularExpression("^backKind")))
        EXPECT_FALSE(rectIn(kind).intersects(photo)) << kind->text().toStdString();
}

}  // namespace
}  // namespace orl::wall::test
