/*
 * Makes a layout's page from the project row and sends it to the preview window or a PDF file.
 * Both ways go through `prepareRun` first, because the restyling reads the current theme row and
 * the run then uses the rewritten layout. The steps share the table session: the theme position,
 * the selected table and the engine's level stay changed afterwards.
 */
#include "card/productoutput.h"

#include "calendar/hosttables.h"
#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/reportengine.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "preview/pageviewer.h"
#include "reports/commoncode.h"

namespace orl::card {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

void tell(const OutputContext& context, const QString& text)
{
    context.services.message(kTitle, text, ui::Icon::Exclamation);
}

// The run reads the project row and the theme; the one-row `days` drives it.
report::RunSource runSource(const OutputContext& context)
{
    tables::Table& days = calendar::hostTable(context.tables, QStringLiteral("days"));
    // Goes back to the row before each run, since `days` is what drives it.
    days.first();
    context.tables.select(QStringLiteral("days"));
    return {&context.tables, nullptr};
}

}  // namespace

bool makeThemeCurrent(tables::Session& tables, const QString& theme)
{
    tables::Table& themes = calendar::hostTable(tables, QStringLiteral("csettings"));
    // A filter left on the table could hide the theme that is looked for.
    themes.clearFilter();
    // The position is the real result: on a match the table stays on that row for the restyling to
    // read.
    for (themes.first(); !themes.eof(); themes.next())
        if (tables::sameName(themes.text(QStringLiteral("themename")), theme))
            return true;
    return false;
}

bool prepareRun(const OutputContext& context, const Product& product, const ProductLayout& layout)
{
    context.engine.setLevel(product.reportLevel);
    // Read where the table stands, so the caller must already have put it on the project's row.
    const tables::Table& row = calendar::hostTable(context.tables, product.table);
    makeThemeCurrent(context.tables, row.text(QStringLiteral("it_theme")));
    // Only a layout error becomes a message and false; other exceptions pass on to the caller.
    try {
        reports::restyleLayout(context.tables, context.paths.sourcesDir(), layout.reportLayout, product.rules());
    } catch (const report::LayoutError& e) {
        tell(context, QStringLiteral("The page could not be made:\n\n%1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

void previewPage(const OutputContext& context, const Product& product, const ProductLayout& layout, QWidget* parent)
{
    if (!prepareRun(context, product, layout))
        return;
    // An empty result opens no window, and no message is given here.
    if (auto page = context.engine.run(layout.reportLayout, runSource(context)))
        context.viewer.show(std::move(*page), parent);
}

bool writePdf(const OutputContext& context, const Product& product, const ProductLayout& layout,
              const QString& fileName)
{
    if (!prepareRun(context, product, layout))
        return false;
    report::PdfWriter writer(&context.services);
    // Turned for portrait layouts: poster A5 is 119000 by 179000.
    const QSize paper = product.paper(layout);
    writer.setPaperSize(paper.width(), paper.height());
    if (product.reportLevel == report::ReportEngine::kCurrentLevel)
        writer.setFontEmbedding(2);
    const QString stored = QStringLiteral("..\\pdf\\") + fileName;
    // The name carries the project name; it must not lead out of the folder.
    const auto path = context.paths.resolveInside(context.paths.pdfDir(), stored);
    // `path` is tested first, so it is not dereferenced when the name resolves to nothing inside
    // the folder.
    if (!path || writer.setOutput(*path, QStringLiteral("PDF")) != report::PdfWriter::kOpened) {
        tell(context, QStringLiteral("The PDF file %1 could not be written. It may be open in another program, "
                                     "or the folder may not allow writing.").arg(stored));
        return false;
    }
    // `finalise` is called only after a successful run.
    if (!context.engine.run(layout.reportLayout, runSource(context), writer) || !writer.finalise()) {
        const QString why = writer.lastError();
        // Both values go into one `arg` call, so a "%2" within the file name is not taken for a
        // placeholder. The blank line is added only when the writer gives a reason.
        tell(context, QStringLiteral("The PDF file %1 could not be written.%2")
                          .arg(stored, why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
        return false;
    }
    return true;
}

}  // namespace orl::card
