/*
 * Previews a project's rear cover or writes it as a PDF. Opening puts the project's rear-cover row
 * in place and copies its year and photo to where the layouts read them. Both buttons go through
 * prepareDesign(), which reads that current row again on each run and gives the layout to use.
 */
#include "preview/printannual2.h"

#include "calendar/hosttables.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"
#include "preview/pagenames.h"

#include <QLabel>
#include <QPushButton>

namespace orl::preview {

namespace {
// The rear cover's number in wl_month, one past December's 12.
constexpr int kRearCover = 13;
}

printannual2::printannual2(const ui::Context& context, QVariantList values, QWidget* parent)
    : PreviewScreen(context, std::move(values), parent)
{
    setObjectName("printannual2");
    setMinimumWidth(460);
    setWindowTitle("Preview / Print Back Cover");
    buildControls();
    runAction([this] { open(); });
}

printannual2::~printannual2() = default;

void printannual2::buildControls()
{
    QLabel* title = headingLabel("  Preview / Print Back Cover");
    QPushButton* preview = actionButton("previewButton", "Preview / Print", "Preview / Print",
                                        [this] { previewBackCover(); });
    QPushButton* pdf = actionButton("pdfButton", "Create PDF", "Create PDF", [this] { createPdf(); });
    arrangeButtonRow(title, {preview, pdf});
}

void printannual2::open()
{
    calendar::MonthContext& m = month();
    m.calname = openingValue(0).toString().trimmed();
    tables::Table& pages = table("cwallimages");
    calendar::restrictToProject(pages, "wl_calname", m.calname);
    goToNumberedRow(pages, "wl_month", kRearCover);
    m.startyear = pages.integer("wl_bcyear");
    values().set("image1filelocation", pages.text("wl_img1"));
    values().set("ximage1location", pages.text("wl_img1"));
    calendar::restrictToProject(table("phonenumbers"), "calname", m.calname);
}

QString printannual2::prepareDesign()
{
    tables::Table& rearCover = table("cwallimages");
    const BackCoverDesign design = backCoverDesign(rearCover.text("backtemp"));
    const QString layout = backCoverLayout(design);
    // Only this design shows dates, so only it needs the year's grids and the restyling from a
    // theme; the other layouts run as their files stand.
    if (design == BackCoverDesign::SmallCalendar) {
        loadTwelveMonths();
        makeThemeCurrent(rearCover.text("wl_theme"));
        restyle(layout, reports::annualRuleSet());
    }
    return layout;
}

void printannual2::previewBackCover()
{
    const QString layout = prepareDesign();
    if (!layout.isEmpty())
        previewLayout(layout);
}

void printannual2::createPdf()
{
    auto writer = newPdfWriter();
    writePdf(*writer, kBackCoverPdf, [this](report::PdfWriter& pdf) {
        // The design is prepared inside the callback, after the output is open, so a PDF that
        // cannot be opened leaves the layout file unchanged.
        const QString layout = prepareDesign();
        if (!layout.isEmpty())
            runIntoPdf(layout, pdf);
    });
}

}  // namespace orl::preview
