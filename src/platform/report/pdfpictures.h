#pragma once
// Pictures on a PDF page. A JPEG that a PDF reader can show as it is goes
// into the file byte for byte: the page is painted with a small marked
// stand-in image, and when the file is finished the stand-in's data is
// swapped for the photo's own (pdffinish.h). The photo keeps its full
// resolution and is neither decoded nor compressed again. A photo the camera
// marked as turned or mirrored is carried the same way, as stored: the
// image's placement on the page turns it. Other pictures are decoded at full resolution and
// drawn; a damaged JPEG is not drawn.

#include "platform/report/picturedrawer.h"

#include <QHash>
#include <QImage>
#include <QImageIOHandler>
#include <QSet>
#include <QString>
#include <map>

class QImageReader;
class QTransform;

namespace orl::report {

// What replaces each stand-in: its number and the file of JPEG data to carry.
using StandIns = std::map<int, QString>;

// The marked stand-in image for a number, and the number a decoded image
// carries (-1 when it is no stand-in). Three bytes per pixel, RGB.
QImage standInImage(int number);
int standInNumber(const QByteArray& rgbPixels, int width, int height);

// Maps a picture stored `stored` in size onto `target` the way `turn` shows
// it (as a reader that applies the camera's orientation would).
QTransform orientationPlacement(QSize stored, QImageIOHandler::Transformations turn, const QRectF& target);

class PdfPictureDrawer : public PictureDrawer {
public:
    PdfPictureDrawer();
    ~PdfPictureDrawer() override;

    void draw(QPainter& painter, const QRectF& box, const QString& path,
              PictureScaling scaling) override;

    const StandIns& standIns() const { return standIns_; }
    // Files drawn as nothing from now on (photos found damaged).
    void leaveOut(const QSet<QString>& files) { leftOut_ = files; }
    void clear();

private:
    struct Placed {
        int number;
        QImage image;  // kept so every use of one photo shares one image in the file
        QSize size;    // as stored, before the camera's orientation
    };
    // The photo as it is carried; null when it must be decoded.
    const Placed* carried(const QString& path, QImageReader& reader);

    QHash<QString, Placed> byPath_;
    StandIns standIns_;
    QSet<QString> leftOut_;
};

}  // namespace orl::report
