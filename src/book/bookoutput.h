#pragma once
// What the book designer does with one page: restyle the page's report
// layout from the current theme row and run it once over `days`, to the
// preview window (from which the user prints) or into the page's PDF file.
// The page row must be the current row of `cbook` while the layout runs.

#include "platform/report/reportengine.h"

#include <QString>
#include <functional>

namespace orl::tables {
class Session;
}
namespace orl::paths {
class Paths;
}
namespace orl::ui {
class Services;
}
namespace orl::report {
struct Page;
}

namespace orl::book {

class BookOutput {
public:
    // Shows a run page and waits until the user closes it.
    using PageShower = std::function<void(report::Page page)>;

    BookOutput(tables::Session& tables, const paths::Paths& paths, ui::Services& services, PageShower show);

    report::ReportEngine& engine() { return engine_; }

    // The report layout of a layout code, "" when the code is none of the 32.
    static QString layoutOfCode(const QString& code);

    // The current page row in the preview window, styled with the current
    // theme row. False when nothing could be shown.
    bool preview();

    enum class PdfOutcome { Written, UnknownLayout, CannotWrite, Faulty };
    // The current page row as `<project>.pg<NN>.Pdf` of the PDF folder,
    // styled with the current theme row; opened in the viewer once written.
    // An unknown layout code is found before any file is opened.
    PdfOutcome writePdf();

private:
    // The page row's layout restyled; "" when its code is unknown.
    QString restyledLayout();
    report::RunSource runSource();

    tables::Session& tables_;
    const paths::Paths& paths_;
    ui::Services& services_;
    PageShower show_;
    report::ReportEngine engine_;
};

}  // namespace orl::book
