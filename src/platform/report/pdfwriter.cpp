#include "platform/report/pdfwriter.h"

#include "platform/report/finishedpdfs.h"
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

QPageSize pageSizeOf(const QSize& units)
{
    return QPageSize(QSizeF(unitsToInches(units.width()), unitsToInches(units.height())),
                     QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

std::unique_ptr<QTemporaryFile> temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    auto file = std::make_unique<QTemporaryFile>(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file->open())
        return nullptr;
    return file;
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}  // namespace

struct PdfWriter::Open {
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    PdfPictureDrawer pictures;
    std::vector<PageBox> pageBoxes;
    int pages = 0;
};

PdfWriter::PdfWriter(ui::Services* viewer) : viewer_(viewer) {}

PdfWriter::~PdfWriter() { abandon(); }

void PdfWriter::setOwnerPassword(const QString& password) { protection_.ownerPassword = password; }
void PdfWriter::setUserPassword(const QString& password) { protection_.userPassword = password; }
void PdfWriter::setPaperSize(int widthUnits, int heightUnits) { paperUnits_ = QSize(widthUnits, heightUnits); }

int PdfWriter::pageCount() const { return open_ ? open_->pages : 0; }

int PdfWriter::setOutput(const QString& file, const QString& type)
{
    if (open_)
        finalise();
    lastError_.clear();
    if (type.trimmed().compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0) {
        lastError_ = QStringLiteral("Only PDF files are written, not \"%1\".").arg(type);
        return kUnknownType;
    }
    const QFileInfo info(file);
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
    open->writer = std::make_unique<QPdfWriter>(open->file.get());
    open->writer->setResolution(kResolution);
    open->writer->setCreator(QStringLiteral("Orlenda"));
    open->writer->setTitle(info.completeBaseName());
    target_ = info.absoluteFilePath();
    open_ = std::move(open);
    return kOpened;
}

bool PdfWriter::addPage(const Page& page)
{
    if (!open_)
        return false;
    const QSize units = paperUnits_.isValid() && !paperUnits_.isEmpty() ? paperUnits_ : page.size;
    if (units.isEmpty())
        return false;
    QPdfWriter& writer = *open_->writer;
    writer.setPageLayout(QPageLayout(pageSizeOf(units), QPageLayout::Portrait, QMarginsF()));
    if (open_->pages == 0) {
        open_->painter = std::make_unique<QPainter>();
        if (!open_->painter->begin(&writer)) {
            lastError_ = QStringLiteral("The PDF file %1 could not be started.").arg(QDir::toNativeSeparators(target_));
            return false;
        }
    } else {
        writer.newPage();
    }
    paintPage(page, *open_->painter, UnitScale(writer.resolution()), open_->pictures);
    // The bleed is the layout's when the page keeps the layout's size.
    const double bleed = units == page.size ? unitsToPoints(page.bleed) : 0.0;
    open_->pageBoxes.push_back({QSizeF(unitsToPoints(units.width()), unitsToPoints(units.height())), bleed});
    ++open_->pages;
    return true;
}

bool PdfWriter::finalise()
{
    if (!open_)
        return false;
    if (open_->pages == 0) {
        lastError_ = QStringLiteral("No page was written to %1.").arg(QDir::toNativeSeparators(target_));
        abandon();
        return false;
    }
    std::unique_ptr<Open> open = std::move(open_);
    open->painter->end();
    open->painter.reset();
    open->writer.reset();
    open->file->close();

    bool ok = false;
    QString error;
    if (auto finished = temporaryBeside(target_)) {
        finished->close();
        ok = finishPdf(open->file->fileName(), finished->fileName(), open->pageBoxes,
                       open->pictures.standIns(), protection_, &error)
             && renameOver(finished->fileName(), target_);
        if (ok)
            finished->setAutoRemove(false);
    }
    if (!ok) {
        lastError_ = QStringLiteral("The PDF file %1 could not be written%2")
                         .arg(QDir::toNativeSeparators(target_),
                              error.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + error);
        return false;
    }
    QFile::setPermissions(target_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    tellFinishedPdf(target_, protection_.userPassword);
    if (!noViewer_ && viewer_ && !viewer_->openFile(target_))
        viewer_->message(QStringLiteral("Orlenda"),
                         QStringLiteral("The PDF file has been written to\n\n%1\n\nNo program to show PDF files "
                                        "could be opened; open the file from that folder.")
                             .arg(QDir::toNativeSeparators(target_)),
                         ui::Icon::Information);
    return true;
}

void PdfWriter::abandon()
{
    if (!open_)
        return;
    if (open_->painter && open_->painter->isActive())
        open_->painter->end();
    open_.reset();  // the temporary file removes itself
}

}  // namespace orl::report
