/*
 * Centres a picture on its box, scaled evenly unless stretched.
 */
#include "platform/report/placement.h"

#include <algorithm>

namespace orl::report {

QRectF placePicture(const QSizeF& picture, const QRectF& box, PictureScaling scaling)
{
    if (scaling == PictureScaling::Stretch || picture.isEmpty() || box.isEmpty())
        return box;
    const double sx = box.width() / picture.width();
    const double sy = box.height() / picture.height();
    // A 400 by 200 picture in a 100 by 100 box gives 0.25 and 0.5: kept whole 100 by 50, clipped
    // 200 by 100.
    const double scale = scaling == PictureScaling::KeepProportions ? std::min(sx, sy) : std::max(sx, sy);
    const QSizeF size = picture * scale;
    return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                  size.width(), size.height());
}

}  // namespace orl::report
