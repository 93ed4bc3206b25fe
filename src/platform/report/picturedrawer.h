#pragma once
// How a target puts a picture file on its page. The page painter is the same
// for every device; only this differs: a screen or printer decodes at the
// size it shows, a PDF file keeps the photo's full resolution.

#include "platform/report/layout.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QImageReader;

namespace orl::report {

class PictureDrawer {
public:
    virtual ~PictureDrawer() = default;
    // `box` is in device pixels; `path` names an existing file. A file that
    // cannot be decoded paints nothing.
    virtual void draw(QPainter& painter, const QRectF& box, const QString& path,
                      PictureScaling scaling) = 0;
};

// Opens a picture with the camera's orientation applied and a limit large
// enough for 50-megapixel photos.
void preparePictureReader(QImageReader& reader);
// The picture's size as shown, orientation applied; empty when unreadable.
QSize orientedSize(QImageReader& reader);

// The picture of `reader` (made ready by preparePictureReader for `path`)
// read at `readSize` (its own size when invalid, before its orientation is
// applied), or that same read kept from before while the file is unchanged:
// pages and screens that show a picture again do not decode it again.
QImage readKept(QImageReader& reader, const QString& path, QSize readSize);

// Decodes at no more pixels than the picture covers on the device.
class RasterPictureDrawer : public PictureDrawer {
public:
    void draw(QPainter& painter, const QRectF& box, const QString& path,
              PictureScaling scaling) override;
};

}  // namespace orl::report
