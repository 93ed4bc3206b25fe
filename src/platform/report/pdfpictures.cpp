/*
 * Draws pictures on a PDF page, either decoded or as a tiny marked image that stands for a JPEG
 * file. draw asks carried whether the file can go in unchanged; carried numbers it in standIns_
 * and keeps its image in byPath_ for later uses. standInImage writes the number into pixels and
 * standInNumber reads it back from the finished file's image data, so the two must change
 * together. standIns() is complete only after the last page is painted.
 */
#include "platform/report/pdfpictures.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/jpegheader.h"
#include "platform/report/placement.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

namespace orl::report {

namespace {
constexpr QRgb kMarkA = 0x4F524C;  // "ORL"
constexpr QRgb kMarkB = 0x4A5047;  // "JPG"
constexpr int kStandInWidth = 4;

// Packs three bytes without alpha, the form in which the marks and the number are compared.
QRgb pixelAt(const QByteArray& rgb, int index)
{
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.constData()) + 3 * index;
    return (QRgb(p[0]) << 16) | (QRgb(p[1]) << 8) | QRgb(p[2]);
}
}  // namespace

// A photo stored 4000 by 3000 with a quarter turn shows as 3000 by 4000, and its stored corner (0,
// 0) goes to (3000, 0), the top right. Half and three-quarter turns need no case of their own: Qt
// expresses them as combinations of these three flags. Each product applies its right side last,
// so the order of steps matters. `stored` must not be empty, as its sides are divided by.
QTransform orientationPlacement(QSize stored, QImageIOHandler::Transformations turn, const QRectF& target)
{
    const qreal w = stored.width();
    const qreal h = stored.height();
    // As QImage applies it: mirror and flip first, then a quarter turn
    // clockwise.
    QTransform t(turn.testFlag(QImageIOHandler::TransformationMirror) ? -1 : 1, 0, 0,
                 turn.testFlag(QImageIOHandler::TransformationFlip) ? -1 : 1,
                 turn.testFlag(QImageIOHandler::TransformationMirror) ? w : 0,
                 turn.testFlag(QImageIOHandler::TransformationFlip) ? h : 0);
    QSizeF shown(w, h);
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) {
        t *= QTransform(0, 1, -1, 0, h, 0);  // (x, y) -> (h - y, x)
        shown.transpose();
    }
    t *= QTransform::fromScale(target.width() / shown.width(), target.height() / shown.height());
    t *= QTransform::fromTranslate(target.left(), target.top());
    return t;
}

// Only the low 24 bits of the number fit. The fourth pixel is the third inverted, so 1 gives
// 000001 and FFFFFE, a check that the data came through unaltered.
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

// The three go together: new numbers follow from the size of standIns_, so entries left in byPath_
// would refer to numbers given out again.
void PdfPictureDrawer::clear()
{
    byPath_.clear();
    standIns_.clear();
    leftOut_.clear();
}

// The pointer leads into the hash and holds only until the next insertion. A null is not
// remembered, so such a file is looked at again on its next use.
const PdfPictureDrawer::Placed* PdfPictureDrawer::carried(const QString& path, QImageReader& reader)
{
    const auto found = byPath_.constFind(path);
    if (found != byPath_.constEnd())
        return &*found;
    const auto header = readJpegHeaderOfFile(path);
    // When the header and Qt's reader disagree on the stored size, the placement could not be
    // relied on, and the picture is decoded instead.
    if (!header || header->size != reader.size())
        return nullptr;
    if (!embeddableInPdf(*header))
        return nullptr;
    const int number = int(standIns_.size()) + 1;
    standIns_[number] = path;
    return &*byPath_.insert(path, Placed{number, standInImage(number), header->size});
}

void PdfPictureDrawer::draw(QPainter& painter, const QRectF& box, const QString& path,
                            PictureScaling scaling)
{
    QImageReader reader(path);
    preparePictureReader(reader);
    const QSize shown = orientedSize(reader);
    if (shown.isEmpty() || leftOut_.contains(path))
        return;
    const Placed* photo = carried(path, reader);
    // A damaged JPEG's bytes would make the whole file unsound: a carried
    // photo is vouched for before its file is kept (PdfWriter::finalise),
    // one decoded here before it is drawn.
    if (!photo && imaging::isDamagedJpeg(path))
        return;
    const QRectF target = placePicture(QSizeF(shown), box, scaling);

    painter.save();
    // Set before the transform changes, so the box is taken in page coordinates; intersecting
    // keeps any clip already in force.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (photo) {
        // Lossless, so the mark survives to be found again.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // The data stays as the camera stored it; the image's placement
        // turns or mirrors it.
        painter.setTransform(orientationPlacement(photo->size, reader.transformation(), target), true);
        // The four pixels are stretched over the photo's stored size, because orientationPlacement
        // maps from stored pixels.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(photo->size)), photo->image);
    } else {
        const QImage image = reader.read();
        if (!image.isNull())
            painter.drawImage(target, image);
    }
    painter.restore();
}

}  // namespace orl::report
