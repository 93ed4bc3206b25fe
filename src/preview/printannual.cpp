/*
 * Writes a project's year on one page, straight into a PDF. Opening copies the passed values into
 * the month context and the layout values, narrows the tables to the project and takes the event
 * colours from its theme. The print button then loads the grids, restyles the layout file and runs
 * it. Restyling reads the theme row that open() made current, so nothing in between may move that
 * table.
 */
#include "preview/printannual.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/paths/paths.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"
#include "preview/pagenames.h"
#include "reports/datecolorpdf.h"

#include <QLabel>
#include <QPushButton>

namespace orl::preview {

printannual::printannual(const ui::Context& context, QVariantList values, QWidget* parent)
    : PreviewScreen(context, std::move(values), parent)
{
    setObjectName("printannual");
    setMinimumWidth(460);
    setWindowTitle("Preview Annual Calendar");
    buildControls();
    // Running open() through runAction() turns an exception from a table into a message instead of
    // letting it leave the constructor.
    runAction([this] { open(); });
}

printannual::~printannual() = default;

void printannual::buildControls()
{
    QLabel* title = headingLabel("  Preview Annual Calendar  ");
    QPushButton* print = actionButton("printButton", "Print / Create PDF", "Preview PDF", [this] { printCalendar(); });
    arrangeButtonRow(title, {print});
}

void printannual::open()
{
    calendar::MonthContext& m = month();
    m.calname = openingValue(0).toString();
    values().set("stylepick", openingValue(1).toString());
    // The page code of the project's own layout, so the event days are
    // coloured on the page this screen prints and no other layout changes.
    values().set("whichpage", reports::pageCodeOfAnnualLayout(annualLayout(openingValue(1).toString())).value_or(QString()));
    m.startyear = openingValue(2).toInt();
    m.startmonth = 0;

    tables::Table& page = table("cannualimages");
    calendar::restrictToProject(page, "it_calname", m.calname);
    // Without a matching theme the event colours of the context stay as they were.
    if (makeThemeCurrent(page.text("it_theme"))) {
        tables::Table& theme = table("csettings");
        m.eventred = theme.integer("aevntred");
        m.eventgreen = theme.integer("aevntgreen");
        m.eventblue = theme.integer("aevntblue");
    }
    calendar::restrictToProject(table("phonenumbers"), "calname", m.calname);
}

void printannual::printCalendar()
{
    loadTwelveMonths();
    calendar::MonthContext& m = month();
    const QString layout = annualLayout(values().get("stylepick").toString());
    // A layout code without a layout ends the work here, before a layout file is rewritten.
    if (layout.isEmpty())
        return;
    calendar::highlighteventdates(m);
    restyle(layout, reports::annualRuleSet());
    // The date colours go in after the general restyling, and both must be done before the run
    // below.
    reports::datecolorpdf(m, values().get("whichpage").toString(), paths().sourcesDir());
    auto writer = newPdfWriter({kPaperWidth, kPaperHeight, 0});
    writePdf(*writer, kAnnualPdf, [&](report::PdfWriter& pdf) { runIntoPdf(layout, pdf); });
}

}  // namespace orl::preview
