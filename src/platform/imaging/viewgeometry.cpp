/*
 * Works out where a picture is shown in a view and which of its pixels are seen. The fitted scale
 * times the zoom multiplier gives a displayed size in whole pixels, which is then centred or
 * shifted by the scroll position. Both mappings back to the picture divide by that rounded size,
 * not by the scale, so they agree with what is painted. Changes of view, picture, zoom or scroll
 * end by clamping the scroll positions against the new displayed size.
 */
#include "platform/imaging/viewgeometry.h"

#include <algorithm>
#include <cmath>

namespace orl::imaging {
namespace {

// num / den rounded half up, for any sign of num (den > 0). Integer
// arithmetic keeps the crop edges exact where the scale divides evenly.
qint64 roundedDiv(qint64 num, qint64 den)
{
    // Adding half of den before dividing gives the rounding: 5/2 becomes 12/4 = 3. C++ division
    // cuts towards zero, so the negative branch rounds the magnitude up to get the floor: -3/2
    // gives -1.
    const qint64 twice = 2 * num + den;
    const qint64 d = 2 * den;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

bool isEmpty(QSize s) { return s.width() <= 0 || s.height() <= 0; }

// Whether the picture is bound by the view's width when fitted whole.
bool wider(QSize picture, QSize view)
{
    // Compares the two aspect ratios by cross-multiplying, in 64 bits against overflow; equal
    // shapes count as bound by width.
    return qint64(picture.width()) * view.height() >= qint64(picture.height()) * view.width();
}

}  // namespace

void ViewGeometry::setViewSize(QSize view)
{
    view_ = view;
    clampScroll();
}

void ViewGeometry::setPictureSize(QSize picture)
{
    picture_ = picture;
    clampScroll();
}

double ViewGeometry::fittedScale() const
{
    if (isEmpty(picture_) || isEmpty(view_))
        return 1.0;
    const double across = double(view_.width()) / picture_.width();
    const double down = double(view_.height()) / picture_.height();
    const bool byWidth = wider(picture_, view_);
    const double whole = byWidth ? across : down;
    // How far the picture, fitted whole, falls short of the view's other edge.
    const double shortfall = byWidth ? view_.height() - picture_.height() * whole
                                     : view_.width() - picture_.width() * whole;
    // A 1000x748 picture in a 400x300 view fits at 0.4 and is 299.2 high, 0.8 short; the larger
    // scale is taken instead and it shows as 401x300.
    return shortfall <= kFillAllowance + 1e-9 ? std::max(across, down) : whole;
}

double ViewGeometry::zoomMultiplier() const
{
    return mode_ == Mode::Fitted ? 1.0 : std::exp2(zoom_ / kUnitsPerDoubling);
}

double ViewGeometry::scale() const { return fittedScale() * zoomMultiplier(); }

QSize ViewGeometry::displayedSize() const
{
    if (isEmpty(picture_) || isEmpty(view_))
        return {0, 0};
    const double s = scale();
    // Half a pixel rounds up, whatever the floating-point error of the scale.
    auto length = [s](int pictureLength) {
        // At least one pixel, so a very thin picture stays visible and the mappings never divide
        // by zero.
        return int(std::max<long>(1, std::lround(pictureLength * s + 1e-7)));
    };
    return QSize(length(picture_.width()), length(picture_.height()));
}

QRect ViewGeometry::displayRect() const
{
    const QSize shown = displayedSize();
    const int x = shown.width() < view_.width() ? (view_.width() - shown.width()) / 2 : -scrollX_;
    const int y = shown.height() < view_.height() ? (view_.height() - shown.height()) / 2 : -scrollY_;
    return QRect(QPoint(x, y), shown);
}

QPointF ViewGeometry::toPicture(QPointF viewPoint) const
{
    const QRect shown = displayRect();
    if (shown.isEmpty())
        return {};
    return QPointF((viewPoint.x() - shown.x()) * picture_.width() / shown.width(),
                   (viewPoint.y() - shown.y()) * picture_.height() / shown.height());
}

QRect ViewGeometry::visiblePictureRect() const
{
    const QRect shown = displayRect();
    if (shown.isEmpty())
        return {};
    const qint64 pw = picture_.width(), ph = picture_.height();
    auto edge = [](qint64 viewPos, qint64 origin, qint64 pictureLen, qint64 shownLen) {
        // Each edge is rounded on its own and the size is their difference. With 1000 picture
        // pixels shown as 500, a view 200 wide and scroll 100, the edges are 200 and 600. Margins
        // beside a centred picture fall outside and are clamped to its border.
        return std::clamp<qint64>(roundedDiv((viewPos - origin) * pictureLen, shownLen), 0,
                                  pictureLen);
    };
    const qint64 x1 = edge(0, shown.x(), pw, shown.width());
    const qint64 x2 = edge(view_.width(), shown.x(), pw, shown.width());
    const qint64 y1 = edge(0, shown.y(), ph, shown.height());
    const qint64 y2 = edge(view_.height(), shown.y(), ph, shown.height());
    return QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
}

double ViewGeometry::zoomLeavingFit(int step) const
{
    if (step <= 0 || isEmpty(reach_) || isEmpty(picture_) || isEmpty(view_))
        return kStartZoom;
    const double fitted = fittedScale();
    // A picture shown fitted as 400x200 with a reach of 400x400 needs doubling, 6 units; a step of
    // 2 therefore starts from 4, and zoomBy adds the 2.
    const double need = std::max(reach_.width() / (picture_.width() * fitted),
                                 reach_.height() / (picture_.height() * fitted));
    return std::max(kStartZoom, kUnitsPerDoubling * std::log2(need) - step);
}

void ViewGeometry::zoomBy(int step)
{
    // Taken before mode and zoom change, since the mapping depends on both.
    const QPointF centre = toPicture(QPointF(view_.width() / 2.0, view_.height() / 2.0));
    if (mode_ == Mode::Fitted) {
        zoom_ = zoomLeavingFit(step);
        mode_ = Mode::Zoomed;
    }
    zoom_ = std::clamp(zoom_ + step, kMinZoom, kMaxZoom);
    const QSize shown = displayedSize();
    if (!isEmpty(picture_)) {
        // The old centre's place in the new displayed size, less half the view, brings it back to
        // the middle.
        scrollX_ = int(std::lround(centre.x() * shown.width() / picture_.width() - view_.width() / 2.0));
        scrollY_ = int(std::lround(centre.y() * shown.height() / picture_.height() - view_.height() / 2.0));
    }
    clampScroll();
}

void ViewGeometry::scrollBy(int dx, int dy)
{
    scrollX_ += dx;
    scrollY_ += dy;
    clampScroll();
}

void ViewGeometry::clampScroll()
{
    const QSize shown = displayedSize();
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a
    // picture no larger than the view gets scroll 0.
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, shown.width() - view_.width()));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, shown.height() - view_.height()));
}

}  // namespace orl::imaging
