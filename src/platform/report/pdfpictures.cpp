#include "platform/report/pdfpictures.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/jpegheader.h"
#include "platform/report/placement.h"

#include <QImageReader>
#include <QPainter>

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

void PdfPictureDrawer::clear()
{
    byPath_.clear();
    standIns_.clear();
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
    const QRectF target = placePicture(QSizeF(shown), box, scaling);

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto header = readJpegHeaderOfFile(path);
    // An oriented photo would need its turn in the page; it is decoded instead.
    if (header && embeddableInPdf(*header) && header->size == shown
        && reader.transformation() == QImageIOHandler::TransformationNone) {
        auto found = byPath_.find(path);
        if (found == byPath_.end()) {
            const int number = int(standIns_.size()) + 1;
            found = byPath_.insert(path, Placed{number, standInImage(number)});
            standIns_[number] = path;
        }
        // Lossless, so the mark survives to be found again.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(target, found->image);
    } else {
        const QImage image = reader.read();
        if (!image.isNull())
            painter.drawImage(target, image);
    }
    painter.restore();
}

}  // namespace orl::report
