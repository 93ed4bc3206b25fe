// The annual and CD-case calendars on screen beside the pages their print
// makes: the theme's grounds, bars and texts, the project's real days in
// every month grid, each slot filled with a picture of the other shape than
// its own, and the date-colour pickers over the day numbers adding nothing
// of their own to what the page shows.

#include "designerfixture.h"
#include "designer/screenandprint.h"

#include "annual/layoutcodes.h"
#include "annual/cdcase.h"
#include "annual/picalendarannual.h"
#include "calendar/gregorian.h"
#include "calendar/routines.h"
#include "calendar/monthcontext.h"
#include "designer/layoutpage.h"
#include "platform/report/reportengine.h"
#include "platform/ui/clickablelabel.h"
#include "reports/commoncode.h"
#include "themes/themepanel.h"

#include <QApplication>
#include <QImage>

namespace orl::annual::test {
namespace {

const QString kProject = QStringLiteral("Garden");
const QString kCdProject = QStringLiteral("Trip");
// A window of a size the user has.
constexpr QSize kWindow(1500, 950);

class ScreenAndPrint : public DesignerFixture {
protected:
    // What `page` shows against what its printed layout prints from the
    // designer's tables and `values`, restyled by `rules` as the preview does.
    QStringList printedDifferences(tables::Session& tables, designer::LayoutPage& page, const QString& layout,
                                   const reports::RuleSet& rules, const report::ScreenValues& values,
                                   const QString& name)
    {
        report::ReportEngine engine(paths);
        reports::restyleLayout(tables, paths.sourcesDir(), layout, rules);
        const auto printed = engine.run(layout, {&tables, &values});
        if (!printed)
            return {QString("%1 did not run").arg(layout)};
        return designer::test::differences(page, *printed, QString("%1/%2.pdf").arg(paths.pdfDir(), name));
    }
};

class AnnualScreenAndPrint : public ScreenAndPrint {
protected:
    AnnualScreenAndPrint() { makeAnnualProject(kProject, 2027); }
};

class CdCaseScreenAndPrint : public ScreenAndPrint {
protected:
    CdCaseScreenAndPrint() { makeCdProject(kCdProject, "September", 2026); }
};

// The labels that change what their window shows where they lie: each is
// grabbed shown and hidden.
QStringList labelsThatDraw(const std::vector<ui::ClickableLabel*>& labels)
{
    QStringList drawing;
    for (ui::ClickableLabel* label : labels) {
        QWidget* top = label->window();
        const QRect area(label->mapTo(top, QPoint(0, 0)), label->size());
        const QImage shown = top->grab(area).toImage();
        label->hide();
        const QImage hidden = top->grab(area).toImage();
        label->show();
        if (shown != hidden)
            drawing << QString("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    return drawing;
}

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
    auto d = openDesigner<picalendarannual>(kProject, Product::Annual, kWindow);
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
        const QStringList found = printedDifferences(d->tables(), page, code.printedLayout, reports::annualRuleSet(),
                                                     year, QString("annual-%1").arg(c.layout));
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

TEST_F(AnnualScreenAndPrint, TheDayNumberPickersShowOnlyTheDaysThePageDraws)
{
    auto d = openDesigner<picalendarannual>(kProject, Product::Annual, kWindow);
    for (const char* layout : {"A1", "B4"}) {
        SCOPED_TRACE(layout);
        d->pickLayout(layout);
        QApplication::processEvents();
        EXPECT_EQ(labelsThatDraw(d->dayNumbers()), QStringList());
    }
}

TEST_F(CdCaseScreenAndPrint, EachCardShowsWhatItPrints)
{
    const struct {
        const char* layout;
        const char* theme;
        int month;
        QSize picture;
    } cases[] = {
        {"A3", "Pool", 3, {1200, 800}},  // an upright slot and two landscape ones
        {"A1", "Candy Cane", 9, {800, 1200}},
        {"A5", "Soft Cream", 12, {1200, 800}},
        {"A2", "Black Speckle", 6, {1200, 800}},
    };
    auto d = openDesigner<cdcase>(kCdProject, Product::CdCase, kWindow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        d->switchMonth(c.month);
        d->pickLayout(c.layout);
        d->setThemeName(c.theme);
        d->findChild<themes::ThemePanel*>()->apply();
        const LayoutCode& code = *findLayout(cdcaseLayouts(), c.layout);
        designer::LayoutPage& page = *d->layoutPage(code.page);
        dialogPicture = designer::test::checkerPicture(c.picture);
        for (designer::PictureSlot* slot : page.pictureSlots())
            emit slot->clicked(slot->number());
        d->activate();  // as the dialog's closing does: the month stored and shown again
        QApplication::processEvents();
        ASSERT_EQ(d->stylepick(), c.layout);

        // As the CD-case preview prints the month: its year, its days, the theme's rules.
        calendar::MonthContext month(d->tables());
        calendar::loadmonths(month);
        month.pickedmonthnumber = c.month;
        month.pickedmonth = month.amonth.get(c.month);
        month.startyear = calendar::yearOfCalendarMonth(c.month, 9, 2026);
        month.smonth = QString::number(c.month);
        calendar::loaddays(month);
        calendar::loadcommondays(month);
        const QStringList found = printedDifferences(d->tables(), page, code.printedLayout, reports::cdCaseRuleSet(),
                                                     month, QString("cdcase-%1").arg(c.layout));
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
        QStringList pickers = labelsThatDraw(d->dayLabels(code.page));
        pickers << labelsThatDraw({d->monthLabel(code.page)});
        EXPECT_EQ(pickers, QStringList());
    }
}

}  // namespace
}  // namespace orl::annual::test
