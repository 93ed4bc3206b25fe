/*
 * Writes pages to a PDF file in two stages, so that the target is replaced only by a complete
 * file. setOutput opens a temporary file beside the target, and addPage paints onto it through Qt
 * and keeps a copy of each page. finalise has the result finished into a second temporary file and
 * renames that over the target. The kept pages let the file be painted again when a carried photo
 * proves damaged. A writer destroyed before finalise drops its work.
 */
#include "platform/report/pdfwriter.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/finishedpdfs.h"
#include "platform/report/items.h"
#include "platform/report/page.h"
#include "platform/report/units.h"
#include "platform/ui/services.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <cstdio>

namespace orl::report {

namespace {
constexpr int kResolution = 1200;

// An exact match keeps Qt from replacing a size close to a standard paper by that paper's own
// size.
QPageSize pageSizeOf(const QSize& units)
{
    return QPageSize(QSizeF(unitsToInches(units.width()), unitsToInches(units.height())),
                     QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

// It lies in the target's folder so that the later rename stays within one file system. Qt fills
// in the XXXXXX and removes the file with the object, unless told otherwise; null means the folder
// takes no new file.
std::unique_ptr<QTemporaryFile> temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    auto file = std::make_unique<QTemporaryFile>(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file->open())
        return nullptr;
    return file;
}

// QFile::rename refuses an existing destination; on POSIX systems this call replaces it in one
// step.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}  // namespace

// The painter draws on the writer and the writer puts its output in the file. Members are
// destroyed from last to first, so this order of declaration lets each go before what it depends
// on.
struct PdfWriter::Open {
    ~Open()
    {
        if (painter && painter->isActive())
            painter->end();
    }
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    PdfPictureDrawer pictures;
    std::vector<PageBox> pageBoxes;
    // Kept to paint the file again without a photo found damaged.
    std::vector<Page> pages;
};

namespace {

std::unique_ptr<QPdfWriter> qtWriterOn(QTemporaryFile& file, const QString& target)
{
    auto writer = std::make_unique<QPdfWriter>(&file);
    writer->setResolution(kResolution);
    writer->setCreator(QStringLiteral("Orlenda"));
    // Only the last suffix is dropped: "report.v2.pdf" gets the title "report.v2".
    writer->setTitle(QFileInfo(target).completeBaseName());
    return writer;
}

// The photos of the file that are damaged, each told as the run of a page
// that shows it tells it (when that run left the check to the writer).
std::map<QString, QString> damagedPhotos(const StandIns& standIns, const std::vector<Page>& pages)
{
    std::map<QString, QString> damaged;
    for (const auto& [number, path] : standIns)
        if (const std::optional<QString> why = imaging::jpegDamage(path))
            damaged.emplace(path, *why);
    for (const Page& page : pages) {
        // Without this function the run has made the check itself.
        if (!page.tellDamagedPicture)
            continue;
        for (const auto& item : page.items)
            if (const auto* picture = dynamic_cast<const PictureItem*>(item.get()))
                if (const auto found = damaged.find(picture->file()); found != damaged.end())
                    page.tellDamagedPicture(found->first, found->second);
    }
    return damaged;
}

}  // namespace

// The viewer is not owned and may be null; finalise then shows nothing.
PdfWriter::PdfWriter(ui::Services* viewer) : viewer_(viewer) {}

PdfWriter::~PdfWriter() { abandon(); }

// Passwords are read when the file is finished, so they may still be set after pages have been
// added.
void PdfWriter::setOwnerPassword(const QString& password) { protection_.ownerPassword = password; }
void PdfWriter::setUserPassword(const QString& password) { protection_.userPassword = password; }
// Read as each page is painted; an invalid or empty size leaves the page its own.
void PdfWriter::setPaperSize(int widthUnits, int heightUnits) { paperUnits_ = QSize(widthUnits, heightUnits); }

int PdfWriter::pageCount() const { return open_ ? int(open_->pages.size()) : 0; }

int PdfWriter::setOutput(const QString& file, const QString& type)
{
    // A file still open is finished, not dropped, before the next one starts.
    if (open_)
        finalise();
    lastError_.clear();
    if (type.trimmed().compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0) {
        lastError_ = QStringLiteral("Only PDF files are written, not \"%1\".").arg(type);
        return kUnknownType;
    }
    const QFileInfo info(file);
    // An existing target must be an ordinary writable file. The rename itself would not find this
    // out, as on POSIX it asks for rights on the folder, not on the file replaced.
    if (file.trimmed().isEmpty() || !info.absoluteDir().exists()
        || (info.exists() && (!info.isFile() || !info.isWritable()))) {
        lastError_ = QStringLiteral("The file %1 cannot be written.").arg(QDir::toNativeSeparators(file));
        return kCannotOpen;
    }
    auto open = std::make_unique<Open>();
    open->file = temporaryBeside(info.absoluteFilePath());
    if (!open->file) {
        lastError_ = QStringLiteral("The folder of %1 cannot be written.").arg(QDir::toNativeSeparators(file));
        return kCannotOpen;
    }
    open->writer = qtWriterOn(*open->file, info.absoluteFilePath());
    // Set only after everything has opened, so a failure above leaves the writer without an open
    // file.
    target_ = info.absoluteFilePath();
    open_ = std::move(open);
    return kOpened;
}

bool PdfWriter::addPage(const Page& page)
{
    if (!open_ || !paint(*open_, page))
        return false;
    // Kept only once it has been painted, so pages and pageBoxes stay in step. The copy shares its
    // items with the caller's page.
    open_->pages.push_back(page);
    return true;
}

bool PdfWriter::paint(Open& open, const Page& page)
{
    const QSize units = paperUnits_.isValid() && !paperUnits_.isEmpty() ? paperUnits_ : page.size;
    if (units.isEmpty())
        return false;
    QPdfWriter& writer = *open.writer;
    // Qt applies a page layout to the page begun next, so it is set before begin() or newPage().
    writer.setPageLayout(QPageLayout(pageSizeOf(units), QPageLayout::Portrait, QMarginsF()));
    // begin() starts the first page itself; newPage() here would leave an empty one in front. The
    // painter then stays active from page to page. After a failed start it is dropped, so another
    // call tries afresh.
    if (!open.painter) {
        open.painter = std::make_unique<QPainter>();
        if (!open.painter->begin(&writer)) {
            lastError_ = QStringLiteral("The PDF file %1 could not be started.").arg(QDir::toNativeSeparators(target_));
            open.painter.reset();
            return false;
        }
    } else {
        writer.newPage();
    }
    paintPage(page, *open.painter, UnitScale(writer.resolution()), open.pictures);
    // The bleed is the layout's when the page keeps the layout's size.
    const double bleed = units == page.size ? unitsToPoints(page.bleed) : 0.0;
    // One entry for each painted page, in order, because setPageBoxes matches them by index.
    open.pageBoxes.push_back({QSizeF(unitsToPoints(units.width()), unitsToPoints(units.height())), bleed});
    return true;
}

bool PdfWriter::finish(Open& open, const QString& into, QString* error)
{
    // Ending the painter makes Qt write the rest of the PDF, and closing the file flushes it; only
    // then can qpdf read it by name. There must be a painter, so at least one page has to have
    // been painted.
    open.painter->end();
    open.painter.reset();
    open.writer.reset();
    open.file->close();
    return finishPdf(open.file->fileName(), into, open.pageBoxes, open.pictures.standIns(), protection_, error);
}

// The same pages painted into a new file with the damaged photos left out.
std::unique_ptr<PdfWriter::Open> PdfWriter::paintedAgainWithout(const std::map<QString, QString>& damaged,
                                                                std::vector<Page> pages)
{
    auto open = std::make_unique<Open>();
    open->file = temporaryBeside(target_);
    if (!open->file)
        return nullptr;
    open->writer = qtWriterOn(*open->file, target_);
    QSet<QString> leftOut;
    for (const auto& [path, why] : damaged)
        leftOut.insert(path);
    // Has to come before the painting, since draw looks the files up as it goes.
    open->pictures.leaveOut(leftOut);
    for (const Page& page : pages)
        if (!paint(*open, page))
            return nullptr;
    open->pages = std::move(pages);
    return open;
}

// The photos' checks ran while the file was finished: a damaged photo's
// bytes are never kept, and a refused one fails the file.
bool PdfWriter::finishWithWholePhotos(std::unique_ptr<Open>& open, const QString& into, QString* error)
{
    // The result is held back until the photos' verdicts are known, for a file that finished well
    // can still carry a damaged one.
    const bool finished = finish(*open, into, error);
    const std::map<QString, QString> damaged = damagedPhotos(open->pictures.standIns(), open->pages);
    if (refusesDamagedPhotos_) {
        // Joins the photos found now with those the runs had already left out, so either kind
        // refuses the file. The message names the first by path.
        std::map<QString, QString> refused = damaged;
        for (const Page& page : open->pages)
            refused.insert(page.damagedPictures.begin(), page.damagedPictures.end());
        if (refused.empty())
            return finished;
        *error = QStringLiteral("the picture %1 is damaged (%2)")
                     .arg(QDir::toNativeSeparators(refused.begin()->first), refused.begin()->second);
        return false;
    }
    if (damaged.empty())
        return finished;
    auto again = paintedAgainWithout(damaged, std::move(open->pages));
    if (!again)
        return false;
    open = std::move(again);
    // The first attempt's error no longer applies to the newly painted file. The second attempt
    // writes over the same output.
    error->clear();
    return finish(*open, into, error);
}

bool PdfWriter::finalise()
{
    if (!open_)
        return false;
    if (open_->pages.empty()) {
        lastError_ = QStringLiteral("No page was written to %1.").arg(QDir::toNativeSeparators(target_));
        abandon();
        return false;
    }
    // Taken out of the member first, so the writer counts as closed whatever the outcome, and the
    // painted temporary file goes when this call ends.
    std::unique_ptr<Open> open = std::move(open_);
    bool ok = false;
    QString error;
    if (auto finished = temporaryBeside(target_)) {
        // Only its name is needed from here on; qpdf opens the file itself.
        finished->close();
        // The rename is reached only after a good finish, so a failure leaves an earlier file at
        // the target as it was.
        ok = finishWithWholePhotos(open, finished->fileName(), &error)
             && renameOver(finished->fileName(), target_);
        // The file now has the target's name and must not be removed with the temporary object.
        if (ok)
            finished->setAutoRemove(false);
    }
    if (!ok) {
        lastError_ = QStringLiteral("The PDF file %1 could not be written%2")
                         .arg(QDir::toNativeSeparators(target_),
                              error.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + error);
        return false;
    }
    // QTemporaryFile creates files for the owner alone, and the rename keeps that; this lets the
    // group and others read the result.
    QFile::setPermissions(target_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    tellFinishedPdf(target_, protection_.userPassword);
    // A viewer that does not open brings up a message but does not change the result, as the file
    // is already in place.
    if (!noViewer_ && viewer_ && !viewer_->openFile(target_))
        viewer_->message(QStringLiteral("Orlenda"),
                         QStringLiteral("The PDF file has been written to\n\n%1\n\nNo program to show PDF files "
                                        "could be opened; open the file from that folder.")
                             .arg(QDir::toNativeSeparators(target_)),
                         ui::Icon::Information);
    return true;
}

// The target is not touched, and with no file open nothing happens.
void PdfWriter::abandon()
{
    open_.reset();  // the temporary file removes itself
}

}  // namespace orl::report
