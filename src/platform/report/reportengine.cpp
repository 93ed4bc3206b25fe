/*
 * Runs a layout into one page and hands that page to a preview window, a printer or a PDF writer.
 * The three outputs share runFor, which loads the layout, wraps the source's tables and screen
 * values and calls runLayout. A layout that cannot be read becomes an entry in the problem log and
 * an empty result, which the outputs turn into false. The engine keeps a reference to the paths,
 * so they must outlive it.
 */
#include "platform/report/reportengine.h"

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/previewwindow.h"
#include "platform/report/sessionvalues.h"
#include "platform/ui/windowrule.h"

#include <QDir>
#include <QFileInfo>

namespace orl::report {

ReportEngine::ReportEngine(const paths::Paths& paths) : paths_(paths) {}

std::optional<Layout> ReportEngine::loadLayout(const QString& name)
{
    try {
        return readLayout(layoutFilePath(paths_.sourcesDir(), name));
    } catch (const LayoutError& e) {
        // Object 0 files the fault under the layout itself. Exceptions of other types pass on to
        // the caller.
        problems_.report(name, 0, QString::fromLocal8Bit(e.what()));
        return std::nullopt;
    }
}

std::optional<Page> ReportEngine::run(const QString& layoutName, const RunSource& source)
{
    return runFor(layoutName, source, false);
}

std::optional<Page> ReportEngine::runFor(const QString& layoutName, const RunSource& source, bool pdf)
{
    const auto layout = loadLayout(layoutName);
    if (!layout)
        return std::nullopt;
    // Declared outside the `if` because `values` keeps a plain pointer to it, which must stay
    // valid until runLayout returns.
    std::optional<SessionValues> tables;
    if (source.tables)
        tables.emplace(*source.tables);
    RunValues values;
    values.tables = tables ? &*tables : nullptr;
    values.screen = source.screen;
    values.pictureFile = [this](const QString& stored) { return pictureFile(stored); };
    values.picturesCheckedByTarget = pdf;
    return runLayout(*layout, values, problems_);
}

// Stored paths are relative to the working folder and may not leave the
// program's tree; an absolute path is a file the user picked anywhere (an
// imprint logo) and is only ever read as a picture.
QString ReportEngine::pictureFile(const QString& stored) const
{
    // The turned slashes serve the absolute-path test and cleanPath; resolve gets the text as
    // stored.
    const QString native = QString(stored).replace(u'\\', u'/');
    std::optional<QString> path;
    if (QDir::isAbsolutePath(native))
        path = QDir::cleanPath(native);
    else
        path = paths_.resolve(stored);
    // A folder of that name counts as no picture.
    return path && QFileInfo(*path).isFile() ? *path : QString();
}

bool ReportEngine::preview(const QString& layoutName, const RunSource& source,
                           const PrinterChooser& choosePrinter, QWidget* parent)
{
    auto page = run(layoutName, source);
    if (!page)
        return false;
    PreviewWindow window({std::move(*page)}, choosePrinter, parent);
    ui::runModalOverOwner(window);
    return true;
}

bool ReportEngine::print(const QString& layoutName, const RunSource& source, const PrinterChooser& choosePrinter)
{
    auto page = run(layoutName, source);
    return page && printWithDialog({std::move(*page)}, choosePrinter);
}

bool ReportEngine::run(const QString& layoutName, const RunSource& source, PdfWriter& writer)
{
    // Tested before the run, so a closed writer costs no layout work and adds nothing to the
    // problem log.
    if (!writer.isOpen())
        return false;
    auto page = runFor(layoutName, source, true);
    return page && writer.addPage(*page);
}

}  // namespace orl::report
