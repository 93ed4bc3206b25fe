#pragma once
// Where a picture lands in its box for each scaling. Pure geometry.

#include "platform/report/layout.h"

#include <QRectF>
#include <QSizeF>

namespace orl::report {

// The rectangle the whole picture is drawn into. For Clip it can be larger
// than the box (the painter clips it); for KeepProportions it lies inside.
QRectF placePicture(const QSizeF& picture, const QRectF& box, PictureScaling scaling);

}  // namespace orl::report
