// The one-page annual calendar on screen beside the page its print makes:
// the theme's grounds, bars and texts, the project's real days in every
// month grid, and each slot filled with a picture of the other shape than
// its own.

#include "designerfixture.h"
#include "designer/screenandprint.h"

#include "annual/layoutcodes.h"
#include "annual/picalendarannual.h"
#include "calendar/routines.h"
#include "calendar/monthcontext.h"
#include "designer/layoutpage.h"
#include "platform/report/reportengine.h"
#include "platform/ui/clickablelabel.h"
#include "reports/commoncode.h"
#include "themes/themepanel.h"

#include <QApplication>

namespace orl::annual::test {
namespace {

const QString kProject = QStringLiteral("Garden");

class AnnualScreenAndPrint : public DesignerFixture {
protected:
    AnnualScreenAndPrint() { makeAnnualProject(kProject, 2027); }
};

TEST_F(AnnualScreenAndPrint, EachPageShowsWhatItPrints)
{
    const struct {
        const char* layout;
        const char* theme;
        QSize picture;
    } cases[] = {
        {"A3", "Pool", {1200, 800}},  // an upright slot and two landscape ones
        {"B2", "Soft Cream", {1200, 800}},
        {"A1", "Candy Cane", {800, 1200}},
    };
    auto d = std::make_unique<picalendarannual>(context(), QVariantList{kProject}, scriptedOpeners(Product::Annual));
    d->resize(1500, 950);
    d->show();
    d->activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        d->pickLayout(c.layout);
        d->setThemeName(c.theme);
        d->findChild<themes::ThemePanel*>()->apply();
        d->designitpage1();  // as a click on the theme in the list repaints it
        const LayoutCode& code = *findLayout(annualLayouts(), c.layout);
        designer::LayoutPage& page = *d->layoutPage(code.page);
        dialogPicture = designer::test::checkerPicture(c.picture);
        for (designer::PictureSlot* slot : page.pictureSlots())
            emit slot->clicked(slot->number());
        d->saveit();
        QApplication::processEvents();

        // As the annual preview prints it: the year's days, the theme's rules.
        calendar::MonthContext year;
        year.startyear = 2027;
        calendar::loaddaysannual(year);
        report::ReportEngine engine(paths);
        reports::restyleLayout(d->tables(), paths.sourcesDir(), code.printedLayout, reports::annualRuleSet());
        const auto printed = engine.run(code.printedLayout, {&d->tables(), &year});
        ASSERT_TRUE(printed);
        const QStringList found =
            designer::test::differences(page, *printed, QString("%1/annual-%2.pdf").arg(paths.pdfDir(), c.layout));
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
    }
    // The day-number sample holds the days of January to March 2027 (January
    // begins on a Friday, February on a Monday, March on a Monday).
    EXPECT_EQ(d->dayNumbers()[0]->text(), "");
    EXPECT_EQ(d->dayNumbers()[5]->text(), "1");
    EXPECT_EQ(d->dayNumbers()[13]->text(), "9");
    EXPECT_EQ(d->dayNumbers()[14 + 1]->text(), "1");
    EXPECT_EQ(d->dayNumbers()[28 + 13]->text(), "13");
}

}  // namespace
}  // namespace orl::annual::test
