/*
 * Turns the current `cbook` row into one finished page, handed to the show_ callback or written as
 * a PDF. Both ways look up the report layout of the row's code, restyle it and run it with `days`
 * selected. Both select `cbook` again straight after the run, before its result is looked at.
 */
#include "book/bookoutput.h"

#include "book/bookfiles.h"
#include "book/booklayouts.h"
#include "calendar/hosttables.h"
#include "platform/paths/paths.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "reports/commoncode.h"

namespace orl::book {

namespace {

// The book's pages embed their fonts the way the order files do.
constexpr int kFontEmbedding = 2;

}  // namespace

BookOutput::BookOutput(tables::Session& tables, const paths::Paths& paths, ui::Services& services, PageShower show)
    : tables_(tables), paths_(paths), services_(services), show_(std::move(show)), engine_(paths)
{
}

QString BookOutput::layoutOfCode(const QString& code)
{
    // "B1" is place 8, after the seven A codes, and gives "book8".
    const auto place = placeOf(code);
    return place ? reportLayoutOf(place->number) : QString();
}

QString BookOutput::restyledLayout()
{
    const QString layout = layoutOfCode(calendar::hostTable(tables_, QStringLiteral("cbook")).text("layout"));
    if (!layout.isEmpty())
        reports::restyleLayout(tables_, paths_.sourcesDir(), layout, reports::bookRuleSet());
    return layout;
}

report::RunSource BookOutput::runSource()
{
    // `days` drives the run: its one row prints the page once.
    calendar::hostTable(tables_, QStringLiteral("days")).first();
    tables_.select(QStringLiteral("days"));
    return {&tables_, nullptr};
}

bool BookOutput::preview()
{
    const QString layout = restyledLayout();
    if (layout.isEmpty())
        return false;
    auto page = engine_.run(layout, runSource());
    // runSource() left `days` selected. Switching back here covers the failed run too, and show_
    // already finds `cbook` selected.
    tables_.select(QStringLiteral("cbook"));
    if (!page)
        return false;
    show_(std::move(*page));
    return true;
}

BookOutput::PdfOutcome BookOutput::writePdf()
{
    tables::Table& row = calendar::hostTable(tables_, QStringLiteral("cbook"));
    if (layoutOfCode(row.text("layout")).isEmpty())
        return PdfOutcome::UnknownLayout;
    const QString name = pagePdfName(row.text("it_calname"), row.integer("xpage"));
    // The name carries the project's name; it must not lead out of the folder.
    const auto file = paths_.resolveInside(paths_.pdfDir(), QStringLiteral("..\\pdf\\") + name);
    report::PdfWriter writer(&services_);
    writer.setFontEmbedding(kFontEmbedding);
    // An empty `file` is tested first, so it is never dereferenced.
    if (!file || writer.setOutput(*file, QStringLiteral("PDF")) != report::PdfWriter::kOpened)
        return PdfOutcome::CannotWrite;
    // Restyled only once the output is open, so a file that cannot be opened leaves the layout as
    // it was.
    const QString layout = restyledLayout();
    // preview() runs on the same engine_, so the level is put back right after the run, whether it
    // succeeded or not.
    engine_.setLevel(report::ReportEngine::kCompatibleLevel);
    const bool ran = engine_.run(layout, runSource(), writer);
    engine_.setLevel(report::ReportEngine::kCurrentLevel);
    tables_.select(QStringLiteral("cbook"));
    if (!ran)
        return PdfOutcome::Faulty;
    return writer.finalise() ? PdfOutcome::Written : PdfOutcome::CannotWrite;
}

}  // namespace orl::book
