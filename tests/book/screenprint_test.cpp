// A photo book page on screen beside the page its preview prints, in themes
// whose mats, grounds, background pictures and caption colours differ:
// every slot filled with a picture of the other shape than its own.

#include "bookfixture.h"
#include "designer/screenandprint.h"

#include "book/pagearea.h"
#include "designer/layoutpage.h"

#include <QApplication>
#include <QTabBar>

namespace orl::book::test {
namespace {

class BookScreenAndPrint : public BookFixture {
protected:
    void SetUp() override { copyBuiltPictures(); }
    void clickTab(int page)
    {
        auto& tabs = *screen->findChild<QTabBar*>("Pageframe4");
        emit tabs.tabBarClicked(page - 1);
        tabs.setCurrentIndex(page - 1);
    }
    QString checker(const QString& name, QSize size)
    {
        designer::test::checkerPicture(size).save(paths.projectImagesDir() + u'/' + name, "JPG", 100);
        return QStringLiteral("projectimages\\") + name;
    }
};

TEST_F(BookScreenAndPrint, EachPageShowsWhatItPrints)
{
    const struct {
        int page;
        const char* layout;
        const char* theme;
        QSize picture;
        int photos;
    } cases[] = {
        {1, "A1", "Tuxedo", {1200, 800}, 1},  // the cover, whose caption is the book's title
        {4, "B4", "Soft Cream", {1200, 800}, 3},  // an upright slot and two landscape ones
        {5, "A1", "Tuxedo", {800, 1200}, 1},
        {6, "D7", "Tuxedo", {800, 1200}, 9},
        {7, "A1", "Pool", {1200, 800}, 1},     // a background picture
        {8, "E4", "Tuxedo", {800, 1200}, 0},  // a frame that closes about its text
    };
    makeBook("Trip", "Tuxedo");
    for (const auto& c : cases) {
        QVariantMap row{{"layout", c.layout}, {"it_theme", c.theme}, {"caption1", "Grandma's garden"}};
        for (int k = 1; k <= c.photos; ++k)
            row.insert(QString("it_img%1").arg(k), checker(QString("p%1_%2.jpg").arg(c.page).arg(k), c.picture));
        setPage("Trip", c.page, row);
    }
    open("Trip");
    screen->resize(1500, 950);
    screen->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        clickTab(c.page);
        QApplication::processEvents();
        BookPageArea& area = screen->area(sideOf(c.page));
        designer::LayoutPage& shown = area.layoutPage(area.shownLayoutPage());
        previews.clear();
        screen->previewPage();
        ASSERT_EQ(previews.size(), 1u);
        const QStringList found = designer::test::differences(shown, previews.front(),
                                                              dir.file(QString("page%1.pdf").arg(c.page)));
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace orl::book::test
