#include "platform/report/pdfpictures.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/jpegheader.h"
#include "platform/report/jpegturn.h"
#include "platform/report/placement.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace orl::report {

namespace {
constexpr QRgb kMarkA = 0x4F524C;  // "ORL"
constexpr QRgb kMarkB = 0x4A5047;  // "JPG"
constexpr int kStandInWidth = 4;

QRgb pixelAt(const QByteArray& rgb, int index)
{
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.constData()) + 3 * index;
    return (QRgb(p[0]) << 16) | (QRgb(p[1]) << 8) | QRgb(p[2]);
}
}  // namespace

QImage standInImage(int number)
{
    QImage image(kStandInWidth, 1, QImage::Format_RGB32);
    const QRgb id = QRgb(number) & 0xFFFFFF;
    image.setPixel(0, 0, 0xFF000000 | kMarkA);
    image.setPixel(1, 0, 0xFF000000 | kMarkB);
    image.setPixel(2, 0, 0xFF000000 | id);
    image.setPixel(3, 0, 0xFF000000 | (id ^ 0xFFFFFF));
    return image;
}

int standInNumber(const QByteArray& rgb, int width, int height)
{
    if (width != kStandInWidth || height != 1 || rgb.size() != 3 * kStandInWidth)
        return -1;
    if (pixelAt(rgb, 0) != kMarkA || pixelAt(rgb, 1) != kMarkB)
        return -1;
    const QRgb id = pixelAt(rgb, 2);
    if (pixelAt(rgb, 3) != (id ^ 0xFFFFFF))
        return -1;
    return int(id);
}

PdfPictureDrawer::PdfPictureDrawer() = default;
PdfPictureDrawer::~PdfPictureDrawer() = default;

void PdfPictureDrawer::clear()
{
    byPath_.clear();
    standIns_.clear();
    turnedFiles_.reset();
}

QString PdfPictureDrawer::turnedCopy(const QString& path, QImageReader& reader, QSize* size)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const auto turned = turnJpeg(source.readAll(), reader.transformation());
    if (!turned)
        return {};
    const auto header = readJpegHeader(*turned);
    if (!header || !embeddableInPdf(*header))
        return {};
    if (!turnedFiles_)
        turnedFiles_ = std::make_unique<QTemporaryDir>();
    if (!turnedFiles_->isValid())
        return {};
    const QString copy = turnedFiles_->filePath(QString("turned%1.jpg").arg(standIns_.size() + 1));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(*turned) != turned->size() || !out.flush())
        return {};
    *size = header->size;
    return copy;
}

const PdfPictureDrawer::Placed* PdfPictureDrawer::carried(const QString& path, QImageReader& reader)
{
    const auto found = byPath_.constFind(path);
    if (found != byPath_.constEnd())
        return &*found;
    const auto header = readJpegHeaderOfFile(path);
    if (!header || header->size != reader.size())
        return nullptr;
    QString data = path;
    QSize size = header->size;
    if (reader.transformation() != QImageIOHandler::TransformationNone) {
        // The turn writes plain baseline data, so what it gives is checked
        // instead (an arithmetic-coded photo comes out carriable).
        data = turnedCopy(path, reader, &size);
        if (data.isEmpty())
            return nullptr;
    } else if (!embeddableInPdf(*header)) {
        return nullptr;
    }
    const int number = int(standIns_.size()) + 1;
    standIns_[number] = data;
    return &*byPath_.insert(path, Placed{number, standInImage(number), size});
}

void PdfPictureDrawer::draw(QPainter& painter, const QRectF& box, const QString& path,
                            PictureScaling scaling)
{
    QImageReader reader(path);
    preparePictureReader(reader);
    const QSize shown = orientedSize(reader);
    // A damaged JPEG's bytes would make the whole file unsound.
    if (shown.isEmpty() || imaging::isDamagedJpeg(path))
        return;
    const Placed* photo = carried(path, reader);
    // A turned photo is placed at its trimmed size, so it fills the box as
    // the upright one would.
    const QRectF target = placePicture(QSizeF(photo ? photo->size : shown), box, scaling);

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (photo) {
        // Lossless, so the mark survives to be found again.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(target, photo->image);
    } else {
        const QImage image = reader.read();
        if (!image.isNull())
            painter.drawImage(target, image);
    }
    painter.restore();
}

}  // namespace orl::report
