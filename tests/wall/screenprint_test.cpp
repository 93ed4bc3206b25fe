// A wall calendar's photo page on screen beside the page its print makes,
// in themes whose grounds, mats and caption colours differ: every slot
// filled with a picture of the other shape than its own.

#include "wallfixture.h"
#include "designer/screenandprint.h"

#include "designer/layoutpage.h"
#include "platform/report/reportengine.h"
#include "preview/pagenames.h"
#include "reports/commoncode.h"
#include "themes/themepanel.h"
#include "wall/walllayouts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace orl::wall::test {
namespace {

class WallScreenAndPrint : public WallFixture {
protected:
    void SetUp() override
    {
        copyBuiltPictures();
        copyBuiltLayouts({QStringLiteral("wallcalendar*.*")});
    }
};

TEST_F(WallScreenAndPrint, EachPhotoPageShowsWhatItPrints)
{
    const struct {
        int page;
        const char* layout;
        const char* theme;
        QSize picture;
    } cases[] = {
        {3, "A3", "Pool", {1200, 800}},           // an upright slot and two landscape ones
        {4, "A1", "Soft Cream", {800, 1200}},
        {5, "B4", "Black Speckle", {800, 1200}},
    };
    picalendarwall& wall = open("Garden");
    wall.resize(1500, 950);
    wall.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        wall.clickPageTab(c.page);
        wall.pickLayout(c.layout);
        wall.setThemeName(c.theme);
        wall.themePanel().apply();
        const WallLayout& entry = *wallLayoutOf(c.layout);
        designer::LayoutPage& page = wall.layoutPage(entry.framePage);
        picture = designer::test::checkerPicture(c.picture);
        for (designer::PictureSlot* slot : page.pictureSlots()) {
            dialogsWill({true});
            wall.clickSlot(slot->number());
        }
        QTest::keyClicks(page.textBox("caption"), "Spring in the garden");
        wall.savepics();
        QApplication::processEvents();

        report::ReportEngine engine(paths);
        const QString layout = preview::wallPhotoLayout(c.layout);
        reports::restyleLayout(wall.tables(), paths.sourcesDir(), layout, reports::wallRuleSet());
        const auto printed = engine.run(layout, {&wall.tables(), nullptr});
        ASSERT_TRUE(printed);
        const QStringList found =
            designer::test::differences(page, *printed, dir.file(QString("wall%1.pdf").arg(c.page)));
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace orl::wall::test
