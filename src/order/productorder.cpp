/*
 * Writes the print files of the products that are not calendars. Card and poster share one path:
 * layout code to layout, rule set, theme, restyling, then the PDF. The book makes two passes over
 * its rows, a first that settles a layout for pages 1 to 20 and a second that writes them.
 * Problems with codes or rules are thrown as OrderError, so those checks must stay ahead of the
 * first writeFile.
 */
#include "order/productorder.h"

#include "calendar/hosttables.h"
#include "order/orderfiles.h"
#include "order/orderrun.h"
#include "order/ordertables.h"
#include "order/productrules.h"
#include "platform/paths/pdfnames.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"

#include <map>

namespace orl::order {

namespace {

QString projectFile(const QString& project, const QString& kind)
{
    return orderFileName(paths::projectFileName(project, kind));
}

const reports::RuleSet& rulesOf(OrderKind kind, const QString& product)
{
    // The calendar kinds have no rule set and end in the exception. Its text says nothing was
    // written, so this must be called before any file is.
    const reports::RuleSet* rules = productRuleSet(kind);
    if (!rules)
        throw OrderError(QStringLiteral("Ordering a %1 is not in this version yet. Nothing was written or "
                                        "uploaded.")
                             .arg(product));
    return *rules;
}

// One page of a single-page product, from the current product row.
void writeSinglePage(OrderRun& run, OrderKind kind, const QString& product, const QString& table,
                     std::optional<ProductLayout> (*layoutOf)(const QString&), const QString& fileKind)
{
    // The code is trimmed here so that the error message quotes it without stray blanks.
    const QString code = run.values().get("stylepick").toString().trimmed();
    const auto layout = layoutOf(code);
    if (!layout)
        throw OrderError(QStringLiteral("The %1's layout code \"%2\" is not one of its layouts, so there is no "
                                        "page to write. Nothing was uploaded.\nPlease choose a layout in the "
                                        "designer and order again.")
                             .arg(product, code));
    const reports::RuleSet& rules = rulesOf(kind, product);
    run.requireLayouts({layout->layout});
    run.expectFiles(1);
    // No row is searched for: the table must already stand on the project's row when the generator
    // starts.
    tables::Table& row = run.table(table);
    run.makeThemeCurrent(row.text("it_theme"));
    // Restyling comes after the page's theme is made current and before the layout is run, since
    // it has to work from that theme and show in the output.
    run.restyle(layout->layout, rules);
    // The lambda refers to locals of this function, so it must be called before writeFile returns.
    run.writeFile(projectFile(run.month().calname, fileKind), layout->paper,
                  [&](report::PdfWriter& pdf) { run.runInto(layout->layout, pdf); });
}

}  // namespace

void generatecard(OrderRun& run)
{
    // The level is set here rather than assumed, because the poster leaves the engine at the
    // compatible level.
    run.engine().setLevel(report::ReportEngine::kCurrentLevel);
    writeSinglePage(run, OrderKind::Card, QStringLiteral("photo card"), QStringLiteral("ccard"), &cardLayout,
                    paths::cardKind());
}

void generateposter(OrderRun& run)
{
    run.engine().setLevel(report::ReportEngine::kCompatibleLevel);
    writeSinglePage(run, OrderKind::Poster, QStringLiteral("poster"), QStringLiteral("pposter"), &posterLayout,
                    paths::posterKind());
}

void generatebook(OrderRun& run)
{
    run.engine().setLevel(report::ReportEngine::kCompatibleLevel);
    // Lifts any filter on csettings before page themes are made current, so that rows it hid can
    // be reached again.
    run.table("csettings").clearFilter();
    const reports::RuleSet& rules = rulesOf(OrderKind::Book, QStringLiteral("photo book"));

    // Every printed page's layout is known and present before a file is opened.
    tables::Table& pages = run.table("cbook");
    // Both passes below walk this limited view, so pages of other projects are neither checked nor
    // written.
    calendar::restrictToProject(pages, "it_calname", run.month().calname);
    // Holds the first pass's result by page number, so the second pass need not parse codes again.
    std::map<int, ProductLayout> layouts;
    for (pages.first(); !pages.eof(); pages.next()) {
        const int page = pages.integer("xpage");
        // Rows numbered outside 1 to 20 are passed over, whatever their layout code. The second
        // pass must use the same range, because layouts.at() throws for a page that was not
        // stored.
        if (page < 1 || page > 20)
            continue;
        const QString code = pages.trimmed("layout");
        const auto layout = bookLayout(code);
        if (!layout)
            throw OrderError(QStringLiteral("Page %1 of the photo book has the layout code \"%2\", which is not "
                                            "one of the book's layouts, so its file cannot be written. Nothing "
                                            "was written or uploaded.\nPlease choose a layout for that page in "
                                            "the designer and order again.")
                                 .arg(page)
                                 .arg(code));
        layouts.emplace(page, *layout);
    }
    // Looks for gaps: with rows for pages 1 to 18 and 20, the order stops at page 19.
    for (int page = 1; page <= 20; ++page)
        if (!layouts.count(page))
            throw OrderError(QStringLiteral("The photo book has no page %1, so its order cannot be written. "
                                            "Nothing was uploaded.")
                                 .arg(page));
    QStringList names;
    for (const auto& [page, layout] : layouts)
        names << layout.layout;
    // Pages may share a layout: twenty pages with code A1 leave the single name book1 to be
    // checked.
    names.removeDuplicates();
    run.requireLayouts(names);
    run.expectFiles(20);

    // Files are written in the table's row order, which need not be page order; the page number
    // goes into the file name.
    for (pages.first(); !pages.eof(); pages.next()) {
        const int page = pages.integer("xpage");
        if (page < 1 || page > 20)
            continue;
        const ProductLayout& layout = layouts.at(page);
        // The position is kept across the theme change and the report run, so that next() goes on
        // from this page even if they move the row.
        const tables::Table::Mark row = pages.mark();
        run.makeThemeCurrent(pages.text("it_theme"));
        run.restyle(layout.layout, rules);
        run.writeFile(projectFile(run.month().calname, paths::bookPageKind(page)), layout.paper,
                      [&](report::PdfWriter& pdf) { run.runInto(layout.layout, pdf); });
        pages.restore(row);
    }
    // Runs that follow a finished book start at the current level again instead of inheriting the
    // compatible one.
    run.engine().setLevel(report::ReportEngine::kCurrentLevel);
}

}  // namespace orl::order
