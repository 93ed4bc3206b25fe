#pragma once
// What the screens call: run a layout of the working folder over the
// running screen's tables and values, to the preview window, the printer
// or a PDF writer. One engine serves the whole program; it keeps the
// rendering level the screens set and reports each faulty object once.

#include "platform/report/layout.h"
#include "platform/report/page.h"
#include "platform/report/printer.h"
#include "platform/report/problems.h"

#include <QString>
#include <optional>

class QWidget;

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
}

namespace orl::report {

class PdfWriter;

// What one run reads: the running screen's open tables (ALIAS.FIELD) and
// its values (SCREEN.name). Either may be null.
struct RunSource {
    tables::Session* tables = nullptr;
    const ScreenValues* screen = nullptr;
};

class ReportEngine {
public:
    // The rendering levels the screens set: 80 the compatible one, 90 the
    // current one (the level at start). Pages look the same at both levels.
    static constexpr int kCompatibleLevel = 80;
    static constexpr int kCurrentLevel = 90;

    explicit ReportEngine(const paths::Paths& paths);

    void setLevel(int level) { level_ = level; }
    int level() const { return level_; }

    ProblemLog& problems() { return problems_; }

    // The layout `name` of the working folder; nullopt (and reported once)
    // when it is missing or cannot be read.
    std::optional<Layout> loadLayout(const QString& name);
    // One page of the layout; nullopt when the layout cannot be read.
    std::optional<Page> run(const QString& layoutName, const RunSource& source);

    // The page in the preview window; waits until the user closes it.
    // Printing from it asks `choosePrinter` first. False when no page ran.
    bool preview(const QString& layoutName, const RunSource& source,
                 const PrinterChooser& choosePrinter, QWidget* parent = nullptr);
    // The page to the printer, after the print dialog.
    bool print(const QString& layoutName, const RunSource& source, const PrinterChooser& choosePrinter);
    // The page added to an open PDF writer; false when nothing was added.
    bool run(const QString& layoutName, const RunSource& source, PdfWriter& writer);

    // The existing file a stored picture path names, "" when none.
    QString pictureFile(const QString& stored) const;

private:
    // With `pdf`, the page's photos are checked for damage by the writer.
    std::optional<Page> runFor(const QString& layoutName, const RunSource& source, bool pdf);

    const paths::Paths& paths_;
    int level_ = kCurrentLevel;
    ProblemLog problems_;
};

}  // namespace orl::report
