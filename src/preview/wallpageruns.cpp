// The page runs of the wall preview: which month values are prepared, in
// which order, which layout prints the page and where it goes.
//
// The calendar routines hand the month on to one another, so every run
// calls them in the fixed order loaddays (when it refills the grids),
// loadholidays, loadcommondays, replacethem.

#include "calendar/gregorian.h"
#include "calendar/routines.h"
#include "platform/paths/paths.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"
#include "preview/pagenames.h"
#include "preview/printannual2.h"
#include "preview/printwallcalendar.h"
#include "reports/loaddayimages.h"

#include <QStringList>

namespace orl::preview {

void printwallcalendar::guardPickedMonth()
{
    calendar::MonthContext& m = month();
    if (m.pickedmonthnumber > 12) {
        // Left by a run over all months.
        m.pickedmonthnumber = 1;
    } else if (m.pickedmonthnumber < 1) {
        // Opened for the rear cover, no month picked yet: January, as the
        // month list would pick it.
        pickMonth(1);
    }
}

void printwallcalendar::prepareMonth(int m)
{
    calendar::MonthContext& ctx = month();
    makePageRowCurrent(m);
    ctx.pickedmonth = ctx.amonth.get(m);
    ctx.startyear = yearOfMonth(m);
    calendar::loaddays(ctx);
    calendar::loadholidays(ctx);
    calendar::loadcommondays(ctx);
    calendar::replacethem(ctx);
    loadDayPictures();
}

void printwallcalendar::prepareShortMonth()
{
    calendar::MonthContext& ctx = month();
    calendar::loadholidays(ctx);
    calendar::loadcommondays(ctx);
    calendar::replacethem(ctx);
}

void printwallcalendar::loadDayPictures()
{
    reports::loaddayimages(tables(), paths(), month().calname, month().pickedmonthnumber, dayPictures_);
}

QStringList printwallcalendar::chosenDatesLayouts()
{
    tables::Table& row = table("cwallimages");
    return wallDatesLayouts(row.integer("wl_dstyle1"), row.integer("wl_dstyle2"), row.integer("wl_dstyle3"));
}

void printwallcalendar::runForPage(const QString& layout, report::PdfWriter* pdf, bool repaintForStandardDates)
{
    makeThemeCurrent(table("cwallimages").text("wl_theme"));
    // The sample shows the theme of the standard dates page it prints.
    if (repaintForStandardDates && layout == u"walldates1")
        repaintpage();
    restyle(layout, reports::wallRuleSet());
    if (pdf)
        runIntoPdf(layout, *pdf);
    else
        previewLayout(layout);
}

void printwallcalendar::runDatesPages(report::PdfWriter* pdf, bool repaintForStandardDates)
{
    for (const QString& layout : chosenDatesLayouts())
        runForPage(layout, pdf, repaintForStandardDates);
}

void printwallcalendar::runPhotoPage(int page, report::PdfWriter* pdf)
{
    makePageRowCurrent(page);
    runForPage(wallPhotoLayout(table("cwallimages").text("wl_style")), pdf, false);
}

void printwallcalendar::previewDatesPage()
{
    guardPickedMonth();
    calendar::MonthContext& ctx = month();
    if (mode() != Mode::AllMonths) {
        prepareMonth(ctx.pickedmonthnumber);
        runDatesPages(nullptr, true);
        return;
    }
    // Calendar order, whatever the start month.
    for (int m = 1; m <= 12; ++m) {
        ctx.pickedmonthnumber = m;
        prepareMonth(m);
        runDatesPages(nullptr, false);
    }
    ctx.pickedmonthnumber = 13;
}

void printwallcalendar::previewPhotoPage()
{
    guardPickedMonth();
    calendar::MonthContext& ctx = month();
    if (mode() != Mode::AllMonths) {
        prepareShortMonth();
        runPhotoPage(ctx.pickedmonthnumber, nullptr);
        return;
    }
    // The photo pages keep the start year; only the month name follows.
    for (int m = 1; m <= 12; ++m) {
        ctx.pickedmonthnumber = m;
        prepareShortMonth();
        ctx.pickedmonth = ctx.amonth.get(m);
        runPhotoPage(m, nullptr);
    }
    ctx.pickedmonthnumber = 13;
}

void printwallcalendar::previewCover()
{
    guardPickedMonth();
    // The cover has no month of its own: the picked month's values stand.
    prepareShortMonth();
    runPhotoPage(0, nullptr);
}

void printwallcalendar::createPhotoPdf()
{
    guardPickedMonth();
    prepareShortMonth();
    const int m = month().pickedmonthnumber;
    makePageRowCurrent(m);
    auto writer = newPdfWriter();
    writePdf(*writer, wallPhotoPdf(m), [&](report::PdfWriter& pdf) { runPhotoPage(m, &pdf); });
}

void printwallcalendar::createDatesPdf()
{
    guardPickedMonth();
    const int m = month().pickedmonthnumber;
    prepareMonth(m);
    auto writer = newPdfWriter();
    writePdf(*writer, wallDatesPdf(m), [&](report::PdfWriter& pdf) { runDatesPages(&pdf, true); });
}

void printwallcalendar::createCoverPdf()
{
    guardPickedMonth();
    prepareShortMonth();
    makePageRowCurrent(0);
    auto writer = newPdfWriter();
    writePdf(*writer, kWallCoverPdf, [&](report::PdfWriter& pdf) { runPhotoPage(0, &pdf); });
}

void printwallcalendar::previewBackCover()
{
    {
        printannual2 back(context(), {month().calname}, this);
        openChild(back);
    }
    // The rear cover is the last page: the preview ends with it.
    done(0);
}

}  // namespace orl::preview
