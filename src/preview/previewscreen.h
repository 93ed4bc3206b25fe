#pragma once
// What the calendar preview screens share: their own set of tables with the
// month context the calendar routines run on, the values their layouts
// read, and the runs of a layout to the preview window or into a PDF file
// of the PDF folder. Each button's work runs through runAction(), which
// turns a broken layout or table into one message instead of a half-done
// run without a word.

#include "calendar/monthcontext.h"
#include "platform/report/reportengine.h"
#include "platform/ui/screen.h"
#include "preview/pageviewer.h"
#include "preview/previewvalues.h"
#include "reports/commoncode.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace orl::tables {
class Table;
}
namespace orl::report {
class PdfWriter;
}

namespace orl::preview {

class PreviewScreen : public ui::Screen {
    Q_OBJECT
public:
    PreviewScreen(const ui::Context& context, QVariantList values, QWidget* parent);
    ~PreviewScreen() override;

    calendar::MonthContext& month() { return month_; }
    const calendar::MonthContext& month() const { return month_; }
    PreviewValues& values() { return values_; }
    report::ReportEngine& engine() { return engine_; }

    // Tests show the pages somewhere else than in the preview window.
    void setPageViewer(std::unique_ptr<PageViewer> viewer);

protected:
    // The table of this screen's set, opened when it is not open yet.
    tables::Table& table(const QString& alias);

    // Makes current the row of `table` under its view whose number field
    // `field` holds `value`; without one the table is left past its end, so
    // nothing reads another row's values.
    static bool goToNumberedRow(tables::Table& table, const QString& field, int value);
    // The theme row whose name equals `themeName` (trimmed, whole), or none.
    bool makeThemeCurrent(const QString& themeName);
    bool hasCurrentTheme();

    // Rewrites the layout file's styling from the current theme row (and,
    // for the wall pages, the current page row); the file keeps it. A
    // layout that is missing or cannot be rewritten ends the run.
    void restyle(const QString& layout, const reports::RuleSet& rules);

    // The grids of the year for a layout of its twelve months (the annual
    // page, the rear cover's small calendar).
    void loadTwelveMonths();

    // One run of the layout, to the preview window; waits until it closes.
    void previewLayout(const QString& layout);
    // A writer without passwords that opens each finished file in the PDF
    // viewer; without a paper size each page has its layout's size.
    struct PdfSettings {
        int paperWidth = 0;   // units
        int paperHeight = 0;
        int fontEmbedding = 0;  // 0: the writer's default
    };
    std::unique_ptr<report::PdfWriter> newPdfWriter(const PdfSettings& settings);
    std::unique_ptr<report::PdfWriter> newPdfWriter();
    // One file of the PDF folder: when the writer opens it (answers 0),
    // `fill` runs the page's layouts into it and the file is finalised;
    // otherwise nothing runs and nothing is said.
    void writePdf(report::PdfWriter& writer, const QString& fileName,
                  const std::function<void(report::PdfWriter&)>& fill);
    void runIntoPdf(const QString& layout, report::PdfWriter& writer);

    // The file of a stored picture path ("images\\wall1.jpg", a project
    // picture); "" when there is none.
    QString pictureFile(const QString& storedPath);

    // Runs one button's work; faults of layouts and tables end it and are
    // told in one message.
    void runAction(const std::function<void()>& work);

    // The controls every preview screen has: its heading, buttons whose
    // work runs through runAction(), and "Close".
    QLabel* headingLabel(const QString& caption);
    QPushButton* actionButton(const QString& name, const QString& caption, const QString& tip,
                              std::function<void()> work);
    QPushButton* closeButton();
    // The screen of one row of buttons: `heading`, and under it `buttons`
    // with "Close" at the right.
    void arrangeButtonRow(QLabel* heading, const std::vector<QPushButton*>& buttons);

private:
    // The one-row tables every layout reads, on their row, with `days`
    // selected: each run prints one page.
    void prepareRunTables();
    report::RunSource runSource();

    calendar::MonthContext month_;
    PreviewValues values_;
    report::ReportEngine engine_;
    std::unique_ptr<PageViewer> viewer_;
    QStringList faults_;
};

}  // namespace orl::preview
