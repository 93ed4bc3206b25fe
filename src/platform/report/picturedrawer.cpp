#include "platform/report/picturedrawer.h"

#include "platform/report/placement.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace orl::report {

namespace {
constexpr int kAllocationLimitMB = 1024;

bool swapsSides(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}
}  // namespace

void preparePictureReader(QImageReader& reader)
{
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMB);
}

QSize orientedSize(QImageReader& reader)
{
    const QSize raw = reader.size();
    if (!raw.isValid())
        return {};
    return swapsSides(reader.transformation()) ? raw.transposed() : raw;
}

void RasterPictureDrawer::draw(QPainter& painter, const QRectF& box, const QString& path,
                               PictureScaling scaling)
{
    QImageReader reader(path);
    preparePictureReader(reader);
    const QSize shown = orientedSize(reader);
    if (shown.isEmpty())
        return;
    const QRectF target = placePicture(QSizeF(shown), box, scaling);
    // Decode no larger than the device pixels covered (JPEG scales while
    // decoding), never larger than the picture itself.
    const QRectF onDevice = painter.transform().mapRect(target);
    QSize wanted(int(std::ceil(onDevice.width())), int(std::ceil(onDevice.height())));
    if (wanted.width() < shown.width() && wanted.height() < shown.height()) {
        // The scaled size applies before the orientation is.
        reader.setScaledSize(swapsSides(reader.transformation()) ? wanted.transposed() : wanted);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

}  // namespace orl::report
