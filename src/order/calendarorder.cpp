// The calendar routines hand the month on to one another, so every page is
// prepared in the fixed order: loaddays (when the grid year changes),
// loadholidays, loadcommondays, then replacethem or replacethemcd.

#include "order/calendarorder.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "order/orderfiles.h"
#include "order/ordertables.h"
#include "platform/paths/paths.h"
#include "platform/paths/pdfnames.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "preview/pagenames.h"
#include "reports/commoncode.h"
#include "reports/datecolorpdf.h"

namespace orl::order {

namespace {

// Page rows are found by number: 0 is the front cover, 1 to 12 the months and 13 the back cover.
constexpr int kCover = 0;
constexpr int kRearCover = 13;

QString calendarFile(const QString& part, const QString& project)
{
    return orderFileName(paths::calendarFileName(part, project));
}

// The year of month m of the page row `row` (its own start month and year).
int yearOfMonth(const tables::Table& row, const QString& monthField, const QString& yearField, int m)
{
    return calendar::yearOfCalendarMonth(m, calendar::monthNumberOfEnglishName(row.trimmed(monthField)),
                                         row.integer(yearField));
}

void prepareMonth(calendar::MonthContext& m)
{
    // Both routines get nothing but the context, so the caller has to settle the month, the year
    // and the day grid first.
    calendar::loadholidays(m);
    calendar::loadcommondays(m);
}

void positionPrintBuffer(OrderRun& run)
{
    // Called after the day texts have been merged and before a layout runs, so that the rows left
    // in view are this project's alone.
    calendar::restrictToProject(run.table("phonenumbers"), "calname", run.month().calname);
}

// ---- wall calendar -------------------------------------------------------

struct WallPlan {
    QString coverLayout;
    // Filled from January on, so month m is at index m - 1: March is photoLayouts[2] and dates[2].
    QStringList photoLayouts;          // months 1..12
    std::vector<QStringList> dates;    // months 1..12
    QString backLayout;                // empty: no back cover
    // True only for the small calendar design, the one back cover that is put into the page's
    // theme before it is written.
    bool backRestyled = false;
};

WallPlan planWall(OrderRun& run)
{
    // Reads all pages and settles every layout before the first file is written, so a missing page
    // or an unchosen dates layout stops the order with nothing half done. It moves the current row
    // of `cwallimages`; later steps therefore find their own row again.
    tables::Table& pages = run.table("cwallimages");
    WallPlan plan;
    if (!OrderRun::goToNumberedRow(pages, "wl_month", kCover))
        throw OrderError(QStringLiteral("The wall calendar \"%1\" has no front cover page, so its order "
                                        "cannot be written. Nothing was uploaded.")
                             .arg(run.month().calname.trimmed()));
    plan.coverLayout = wallOrderPhotoLayout(pages.text("wl_style"));
    for (int m = 1; m <= 12; ++m) {
        if (!OrderRun::goToNumberedRow(pages, "wl_month", m))
            throw OrderError(QStringLiteral("The wall calendar \"%1\" has no page for %2, so its order "
                                            "cannot be written. Nothing was uploaded.")
                                 .arg(run.month().calname.trimmed(), calendar::englishMonthName(m)));
        plan.photoLayouts << wallOrderPhotoLayout(pages.text("wl_style"));
        QStringList dates;
        // A month may have up to three dates layouts; each is replaced by its order twin, and they
        // keep their order because createpdf() prints them in it.
        for (const QString& layout : preview::wallDatesLayouts(pages.integer("wl_dstyle1"),
                                                               pages.integer("wl_dstyle2"),
                                                               pages.integer("wl_dstyle3")))
            dates << orderTwin(layout);
        if (dates.isEmpty())
            throw OrderError(QStringLiteral("The dates page of %1 has none of the three dates-page layouts "
                                            "chosen, so it would print empty. Nothing was written or "
                                            "uploaded.\nPlease choose its layout under View Layouts and "
                                            "send the order again.")
                                 .arg(calendar::englishMonthName(m)));
        plan.dates.push_back(dates);
    }
    // The back cover is optional. With no row 13, or a row whose design is None, `backLayout`
    // stays empty and no file is written for it.
    if (OrderRun::goToNumberedRow(pages, "wl_month", kRearCover)) {
        const preview::BackCoverDesign design = preview::backCoverDesign(pages.text("backtemp"));
        if (design != preview::BackCoverDesign::None) {
            plan.backLayout = orderTwin(preview::backCoverLayout(design));
            plan.backRestyled = design == preview::BackCoverDesign::SmallCalendar;
        }
    }
    // Months often share a layout, so the names are gathered and repeats dropped before the check:
    // a cover, twelve photo pages in one layout and twelve dates pages in another leave three
    // names at most.
    QStringList layouts{plan.coverLayout};
    layouts += plan.photoLayouts;
    for (const QStringList& d : plan.dates)
        layouts += d;
    if (!plan.backLayout.isEmpty())
        layouts << plan.backLayout;
    layouts.removeDuplicates();
    run.requireLayouts(layouts);
    return plan;
}

// The current page row's photo page (or cover) in its own theme.
void writeWallPhotoPage(OrderRun& run, const QString& layout, const QString& fileName, const OrderPaper& paper)
{
    tables::Table& page = run.table("cwallimages");
    // restyle() is not given a theme, so the page's own theme has to be made current first;
    // otherwise the layout would take that of the page before.
    run.makeThemeCurrent(page.text("wl_theme"));
    run.restyle(layout, reports::orderRuleSet());
    run.writeFile(fileName, paper, [&](report::PdfWriter& pdf) { run.runInto(layout, pdf); });
}

// Month m's values with its own year: the grids of that year, the month's
// holidays, day numbers and merged day texts.
void prepareWallMonth(OrderRun& run, int m)
{
    calendar::MonthContext& ctx = run.month();
    tables::Table& page = run.table("cwallimages");
    // The row comes first because the month's year is worked out from the start month and year
    // stored on it.
    OrderRun::goToNumberedRow(page, "wl_month", m);
    ctx.pickedmonthnumber = m;
    ctx.pickedmonth = ctx.amonth.get(m);
    ctx.startyear = yearOfMonth(page, "wl_stmonth", "wl_styear", m);
    // The grid is built from `startyear`, so the year must be set before this call, and the
    // holidays and day texts that follow need the grid.
    calendar::loaddays(ctx);
    ctx.startmonth = m;
    prepareMonth(ctx);
    calendar::replacethem(ctx);
    positionPrintBuffer(run);
    // The callers go on to read the layout's theme and pictures from this row, so it is made
    // current again in case a step above has moved the table.
    OrderRun::goToNumberedRow(page, "wl_month", m);
}

void createpdfcover(OrderRun& run, const WallPlan& plan)
{
    // Sets no month of its own: the cover is prepared with the month and year the context holds on
    // entry. It has to run before the monthly loops, which overwrite both.
    calendar::MonthContext& ctx = run.month();
    prepareMonth(ctx);
    calendar::replacethem(ctx);
    positionPrintBuffer(run);
    tables::Table& pages = run.table("cwallimages");
    OrderRun::goToNumberedRow(pages, "wl_month", kCover);
    writeWallPhotoPage(run, plan.coverLayout, calendarFile(paths::wallCoverPart(), ctx.calname), kWallCoverPaper);
}

void createpdf(OrderRun& run, const QStringList& layouts)
{
    // The month comes from the context, so prepareWallMonth() must have run for it first.
    const int m = run.month().pickedmonthnumber;
    tables::Table& page = run.table("cwallimages");
    run.writeFile(calendarFile(paths::wallDatesPart(m), run.month().calname), kWallDatesPaper,
                  [&](report::PdfWriter& pdf) {
                      // All layouts go through the same writer and so into one file: a month with
                      // two dates layouts gives one file holding both, not two files. The row and
                      // the theme are set again for each layout, as running the one before may
                      // have moved the tables.
                      for (const QString& layout : layouts) {
                          OrderRun::goToNumberedRow(page, "wl_month", m);
                          run.makeThemeCurrent(page.text("wl_theme"));
                          run.restyle(layout, reports::orderRuleSet());
                          run.runInto(layout, pdf);
                      }
                  });
}

void loaddayimages(OrderRun& run)
{
    // Takes the month from the context as well, so it belongs between prepareWallMonth() and
    // createpdf(), which prints the pictures it gathers.
    reports::loaddayimages(run.tables(), run.paths(), run.month().calname, run.month().pickedmonthnumber,
                           run.dayPictures(), reports::MissingDayPictures::Keep);
}

void writeBackCover(OrderRun& run, const WallPlan& plan)
{
    calendar::MonthContext& ctx = run.month();
    tables::Table& rear = run.table("cwallimages");
    OrderRun::goToNumberedRow(rear, "wl_month", kRearCover);
    ctx.pickedmonthnumber = kRearCover;
    // The picture path and the grid of the back cover's own year are set before its layout runs,
    // replacing what December left in the context.
    run.values().set("image1filelocation", rear.text("wl_img1"));
    ctx.startyear = rear.integer("wl_bcyear");
    calendar::loaddays(ctx);
    if (plan.backLayout.isEmpty())
        return;
    // Other designs are run as they stand, without a theme being applied.
    if (plan.backRestyled) {
        run.makeThemeCurrent(rear.text("wl_theme"));
        run.restyle(plan.backLayout, reports::orderRuleSet());
    }
    run.writeFile(calendarFile(paths::wallBackCoverPart(), ctx.calname), kWallBackPaper,
                  [&](report::PdfWriter& pdf) { run.runInto(plan.backLayout, pdf); });
}

// ---- CD-case calendar ----------------------------------------------------

void prepareCdMonth(OrderRun& run, int m)
{
    // The CD-case counterpart of prepareWallMonth(). It stops before the day texts are merged,
    // because the card side needs replacethem() and the back replacethemcd(); the caller picks
    // one.
    calendar::MonthContext& ctx = run.month();
    tables::Table& row = run.table("ccdcaseimages");
    OrderRun::goToNumberedRow(row, "it_month", m);
    ctx.startyear = yearOfMonth(row, "it_stmonth", "it_styear", m);
    ctx.pickedmonthnumber = m;
    ctx.startmonth = m;
    calendar::loaddays(ctx);
    // The month names are loaded before `pickedmonth` is read from them.
    calendar::loadmonths(ctx);
    ctx.pickedmonth = ctx.amonth.get(m);
    prepareMonth(ctx);
}

}  // namespace

void writeTicksBack(OrderRun& run)
{
    // Copies each tick in `tcaldata` to all rows of that project in `cdata`. The filter is cleared
    // first, since a restriction to one project would hide the others. If a name is listed twice
    // with different ticks, the later row wins.
    tables::Table& ticks = run.table("tcaldata");
    tables::Table& days = run.table("cdata");
    days.clearFilter();
    for (ticks.first(); !ticks.eof(); ticks.next()) {
        const QString name = ticks.text("calname");
        const bool checked = ticks.logical("c_checked");
        for (days.first(); !days.eof(); days.next())
            if (tables::sameName(days.text("calname"), name) && days.logical("c_checked") != checked)
                days.replace("c_checked", checked);
    }
}

void generatewallcalendar(OrderRun& run)
{
    run.engine().setLevel(report::ReportEngine::kCompatibleLevel);
    run.table("csettings").clearFilter();
    // Planning comes before writeTicksBack(), so an order refused for a missing page or layout
    // leaves the stored ticks as they were.
    const WallPlan plan = planWall(run);
    // One cover, twelve photo pages and twelve dates pages make 25 files; a back cover makes 26.
    run.expectFiles(25 + (plan.backLayout.isEmpty() ? 0 : 1));
    writeTicksBack(run);
    positionPrintBuffer(run);

    calendar::MonthContext& ctx = run.month();
    // Runs while the context still holds the month and year the order began with.
    createpdfcover(run, plan);

    // Each month's photo page and dates page carry that month's own year,
    // as the preview shows them.
    for (int m = 1; m <= 12; ++m) {
        prepareWallMonth(run, m);
        writeWallPhotoPage(run, plan.photoLayouts[m - 1],
                           calendarFile(paths::wallPhotoPart(m), ctx.calname), kWallPhotoPaper);
    }
    // The photo loop ends with the context on December, so every month is prepared a second time
    // here. The day pictures are loaded after that and before the page is written.
    for (int m = 1; m <= 12; ++m) {
        prepareWallMonth(run, m);
        loaddayimages(run);
        createpdf(run, plan.dates[size_t(m - 1)]);
    }
    writeBackCover(run, plan);
    run.engine().setLevel(report::ReportEngine::kCurrentLevel);
}

void generateannualcalendar(OrderRun& run)
{
    run.engine().setLevel(report::ReportEngine::kCompatibleLevel);
    calendar::MonthContext& ctx = run.month();
    const QString code = run.values().get("stylepick").toString();
    // An unknown code gives an empty layout name, which is refused before the files are announced
    // or any tick is changed.
    const QString layout = preview::annualLayout(code);
    if (layout.isEmpty())
        throw OrderError(QStringLiteral("The annual calendar's layout code \"%1\" is not one of A1 to A6 or "
                                        "B1 to B4, so there is no page to write. Nothing was uploaded.\n"
                                        "Please choose a layout in the designer and order again.")
                             .arg(code.trimmed()));
    run.requireLayouts({layout});
    run.expectFiles(1);
    writeTicksBack(run);
    run.table("csettings").clearFilter();

    calendar::loaddaysannual(ctx);
    ctx.startmonth = 12;
    calendar::highlighteventdates(ctx);
    tables::Table& page = run.table("cannualimages");
    // The theme is read from the row the table stands on; with a single page there is no month row
    // to look for.
    run.makeThemeCurrent(page.text("it_theme"));
    run.restyle(layout, reports::orderRuleSet());
    // The event days are coloured on the layout that prints.
    const QString whichpage = reports::pageCodeOfAnnualLayout(layout).value_or(QString());
    run.values().set("whichpage", whichpage);
    try {
        // Colours the days on the restyled layout, so it must come after restyle() and before
        // writeFile(). An exception is turned into an OrderError that names the layout and keeps
        // the cause, and no file is written.
        reports::datecolorpdf(ctx, whichpage, run.paths().sourcesDir());
    } catch (const std::exception& e) {
        throw OrderError(QStringLiteral("The page layout \"%1\" could not be prepared, so the order's files "
                                        "cannot be written. Nothing was uploaded.\n%2")
                             .arg(layout, QString::fromLocal8Bit(e.what())));
    }
    run.writeFile(calendarFile(paths::annualPart(), ctx.calname), kAnnualPaper,
                  [&](report::PdfWriter& pdf) { run.runInto(layout, pdf); });
}

void generatecdcalendar(OrderRun& run)
{
    run.engine().setLevel(report::ReportEngine::kCompatibleLevel);
    calendar::MonthContext& ctx = run.month();
    tables::Table& months = run.table("ccdcaseimages");
    QStringList cards;
    for (int m = 1; m <= 12; ++m) {
        if (!OrderRun::goToNumberedRow(months, "it_month", m))
            throw OrderError(QStringLiteral("The CD case calendar \"%1\" has no card for %2, so its order "
                                            "cannot be written. Nothing was uploaded.")
                                 .arg(ctx.calname.trimmed(), calendar::englishMonthName(m)));
        // Keeps the layout for month m at index m - 1, so April's card is cards[3] in the loop
        // below.
        cards << preview::cdFrontLayouts(months.text("it_style")).pdf;
    }
    QStringList layouts = cards;
    // The twelve backs share this one layout, so it is checked once along with the cards.
    layouts << preview::kCdBackLayout;
    layouts.removeDuplicates();
    run.requireLayouts(layouts);
    // Twelve cards and twelve backs.
    run.expectFiles(24);
    writeTicksBack(run);
    run.table("csettings").clearFilter();

    // The file names take the project from its day-text rows.
    tables::Table& dayTexts = run.table("cdata");
    // Must follow writeTicksBack(), which clears the filter on `cdata` that this line sets.
    calendar::restrictToProject(dayTexts, "calname", ctx.calname);
    OrderRun::goToNumberedRow(dayTexts, "mo", 1);
    // Copied once, before the loops move the table, so that all 24 file names carry the same
    // project name. Without a January row the name in the context is used.
    const QString project = dayTexts.eof() ? ctx.calname : dayTexts.text("calname");

    for (int m = 1; m <= 12; ++m) {
        prepareCdMonth(run, m);
        calendar::replacethem(ctx);
        positionPrintBuffer(run);
        const QString layout = cards[m - 1];
        // Preparing the month may have moved the table, and the theme read next must be this
        // card's own.
        OrderRun::goToNumberedRow(months, "it_month", m);
        run.makeThemeCurrent(months.text("it_theme"));
        run.restyle(layout, reports::orderRuleSet());
        run.writeFile(calendarFile(paths::cdMonthCardPart(m), project), kCdPaper,
                      [&](report::PdfWriter& pdf) { run.runInto(layout, pdf); });
    }
    for (int m = 1; m <= 12; ++m) {
        prepareCdMonth(run, m);
        // The project's day-text row for the month is made current before replacethemcd() merges
        // the texts; the month itself is prepared afresh because the card loop ended on December.
        OrderRun::goToNumberedRow(dayTexts, "mo", m);
        calendar::replacethemcd(ctx);
        positionPrintBuffer(run);
        run.writeFile(calendarFile(paths::cdBackTextPart(m), project), kCdPaper, [&](report::PdfWriter& pdf) {
            // Unlike the cards, the back is run with `phonenumbers` named, the table restricted to
            // this project just above.
            run.runInto(preview::kCdBackLayout, pdf, QStringLiteral("phonenumbers"));
        });
    }
}

}  // namespace orl::order
