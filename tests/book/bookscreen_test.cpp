// The photo book designer driven as the user drives it: opening, page tabs
// and spreads, the side guards, layouts, pictures and captions.

#include "bookfixture.h"

#include "book/layoutgallery.h"
#include "book/pagearea.h"
#include "designer/layoutpage.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

namespace orl::book::test {
namespace {

class BookScreen : public BookFixture {
protected:
    void SetUp() override { makeBook("Trip"); }
};

// With ORLENDA_KEEP_SCREENS set to a folder, the spread is kept there as a
// PNG to look at.
TEST_F(BookScreen, OpensOnTheCoverAlone)
{
    book& b = open("Trip");
    EXPECT_EQ(b.windowTitle(), "Create a Photo Book");
    EXPECT_EQ(b.values().xpage, 1);
    EXPECT_EQ(b.values().lastpagepicked, 1);
    EXPECT_TRUE(b.area(Side::Left).isHidden());
    EXPECT_FALSE(b.area(Side::Right).isHidden());
    EXPECT_EQ(b.area(Side::Right).shownLayoutPage(), 1);
    EXPECT_EQ(b.gallery().shownPage(), 1);
    EXPECT_EQ(b.gallery().markedLayouts(), std::vector<int>{1});
    const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        b.resize(1560, 900);
        QApplication::processEvents();
        b.grab().save(folder + "/book-cover.png");
        b.findChild<QTabBar*>("Pageframe4")->tabBarClicked(4);
        QApplication::processEvents();
        b.grab().save(folder + "/book-spread.png");
    }
}

}  // namespace
}  // namespace orl::book::test
