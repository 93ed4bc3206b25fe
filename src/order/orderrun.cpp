/*
 * Writes an order's PDF files one at a time and turns failures on the way into an OrderError with
 * a text for the user. A caller announces the count with expectFiles, then calls writeFile for
 * each file, whose fill callback uses runInto for its layouts. Messages from the engine gather in
 * the shared list faults_, which writeFile empties before the layouts run, then checks after them
 * and again after completion. A file enters the written list only when both checks pass and the
 * writer has finished it.
 */
#include "order/orderrun.h"

#include "calendar/hosttables.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/report/layoutfile.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/context.h"
#include "reports/commoncode.h"

#include <QDir>

namespace orl::order {

namespace {

QString pdfFolderText(const paths::Paths& paths) { return QDir::toNativeSeparators(paths.pdfDir()); }

}  // namespace

OrderRun::OrderRun(const ui::Context& context, tables::Session& tables, calendar::MonthContext& month,
                   preview::PreviewValues& values)
    : context_(context), tables_(tables), month_(month), values_(values), engine_(context.paths)
{
    values_.addSource(&dayPictures_);
    engine_.problems().setSink([this](const QString& message) { faults_ << message; });
}

OrderRun::~OrderRun() = default;

const paths::Paths& OrderRun::paths() const { return context_.paths; }

tables::Table& OrderRun::table(const QString& alias) { return calendar::hostTable(tables_, alias); }

bool OrderRun::goToNumberedRow(tables::Table& table, const QString& field, int value)
{
    for (table.first(); !table.eof(); table.next())
        if (table.integer(field) == value)
            return true;
    return false;
}

bool OrderRun::makeThemeCurrent(const QString& themeName)
{
    tables::Table& themes = table(QStringLiteral("csettings"));
    // A filter left on the table could hide the theme wanted; it is not put back afterwards.
    themes.clearFilter();
    for (themes.first(); !themes.eof(); themes.next())
        if (tables::sameName(themes.text(QStringLiteral("themename")), themeName))
            return true;
    return false;
}

void OrderRun::requireLayouts(const QStringList& layouts) const
{
    const QString folder = paths().sourcesDir();
    // Letter case is ignored, and the first missing layout ends the check, so only that one is
    // named.
    for (const QString& layout : layouts) {
        const QString file = layout + QLatin1String(report::kLayoutExtension);
        if (paths::findEntryIgnoringCase(folder, file).isEmpty())
            throw OrderError(QStringLiteral("The page layout \"%1\" is missing from the folder %2, so the "
                                            "order's files cannot be written. Nothing was uploaded.\n"
                                            "Please reinstall the program's layouts and send the order again.")
                                 .arg(file, QDir::toNativeSeparators(folder)));
    }
}

void OrderRun::restyle(const QString& layout, const reports::RuleSet& rules)
{
    // Only layout errors are translated, so for them a caller needs to catch nothing but
    // OrderError; other exceptions pass through.
    try {
        reports::restyleLayout(tables_, paths().sourcesDir(), layout, rules);
    } catch (const report::LayoutError& e) {
        throw OrderError(QStringLiteral("The page layout \"%1\" could not be prepared, so the order's files "
                                        "cannot be written. Nothing was uploaded.\n%2")
                             .arg(layout, QString::fromLocal8Bit(e.what())));
    }
}

void OrderRun::writeFile(const QString& fileName, const OrderPaper& paper,
                         const std::function<void(report::PdfWriter&)>& fill)
{
    ++written_;
    // The larger of the two counts is shown, so the progress does not read file 5 of 4 when more
    // files are written than announced.
    if (progress_)
        progress_(written_, std::max(expected_, written_), fileName);

    const paths::PdfPasswords passwords = context_.settings.orderPdfPasswords();
    report::PdfWriter writer;  // no viewer: order files are not opened
    writer.setNoViewer(true);
    writer.setRefusesDamagedPhotos(true);
    writer.setOwnerPassword(passwords.owner);
    writer.setUserPassword(passwords.user);
    if (paper.width > 0 && paper.height > 0)
        writer.setPaperSize(paper.width, paper.height);
    if (paper.fontEmbedding != 0)
        writer.setFontEmbedding(paper.fontEmbedding);

    const auto path = paths().resolveInside(paths().pdfDir(), QStringLiteral("..\\pdf\\") + fileName);
    if (!path || writer.setOutput(*path, QStringLiteral("PDF")) != report::PdfWriter::kOpened)
        throw OrderError(QStringLiteral("The order file \"%1\" cannot be written in the folder %2 (the folder "
                                        "is missing or not writable, or the file is in use). Nothing was "
                                        "uploaded.\nPlease make the folder writable and send the order again.")
                             .arg(fileName, pdfFolderText(paths())));
    faults_.clear();
    fill(writer);
    throwFaults(fileName);
    // The result is held back until the faults are checked, since a damaged photo found while
    // finishing is then reported by its own message instead of the writer's last error.
    const bool finished = writer.finalise();
    throwFaults(fileName);  // a photo found damaged as the file was finished
    if (!finished)
        throw OrderError(QStringLiteral("The order file \"%1\" could not be completed, so nothing was "
                                        "uploaded.\n%2")
                             .arg(fileName, writer.lastError()));
    writtenFiles_ << fileName;
}

void OrderRun::prepareDrivingTable(const QString& alias)
{
    // Fetched for the effect alone: the table is opened if it was not yet.
    table(QStringLiteral("months"));
    tables::Table& days = table(QStringLiteral("days"));
    days.first();
    // Selected last, so that opening or moving the other tables cannot decide which one is current
    // when the engine runs.
    tables_.select(alias);
}

void OrderRun::runInto(const QString& layout, report::PdfWriter& writer, const QString& drivingTable)
{
    prepareDrivingTable(drivingTable);
    // A failed run does not throw here, so a fill with several layouts can gather the faults of
    // all before writeFile stops the order. The general text is added only when the list is still
    // empty, because throwFaults lets an empty list pass as success.
    if (!engine_.run(layout, {&tables_, &values_}, writer) && faults_.isEmpty())
        faults_ << QStringLiteral("%1: the page could not be printed").arg(layout);
}

void OrderRun::throwFaults(const QString& fileName)
{
    if (faults_.isEmpty())
        return;
    // Copied before clearing, because the message still needs the texts while the next file must
    // not inherit them.
    const QStringList faults = faults_;
    faults_.clear();
    throw OrderError(QStringLiteral("The order file \"%1\" could not be made as designed, so nothing was "
                                    "uploaded:\n\n%2")
                         .arg(fileName, faults.join(u'\n')));
}

}  // namespace orl::order
