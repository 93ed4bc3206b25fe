#pragma once
// Where a picture lies in a view of fixed size: fitted (the whole picture,
// proportions kept) or zoomed (the fitted scale times a zoom multiplier, with
// scroll positions), the displayed size, and the mapping from view pixels to
// picture pixels on which the crop rests. No widgets: the view widget and the
// tests share it.
//
// Units: view pixels are those of the view's client area, (0,0) its top-left
// corner. The zoom factor is on a doubling scale: kUnitsPerDoubling units
// double the fitted scale, so a step of 2 multiplies it by the cube root of
// two, and zooming picks a part of the photo, never jumping to its own pixel
// scale. Scroll positions are view pixels: how far the client area's left
// and top edges lie inside the displayed picture.

#include <QPointF>
#include <QRect>
#include <QSize>

namespace orl::imaging {

class ViewGeometry {
public:
    enum class Mode { Fitted, Zoomed };

    static constexpr double kUnitsPerDoubling = 6;
    // The zoom factor of the fitted scale, and its bounds: 1/32 to 64 times it.
    static constexpr double kStartZoom = 0;
    static constexpr double kMinZoom = -5 * kUnitsPerDoubling;
    static constexpr double kMaxZoom = 6 * kUnitsPerDoubling;
    // A picture whose shape falls short of the view's by no more than this
    // many view pixels fills the view when fitted: its edge is trimmed by
    // less than a pixel instead of leaving the view a pixel short.
    static constexpr double kFillAllowance = 1.0;

    ViewGeometry() = default;
    explicit ViewGeometry(QSize view) : view_(view) {}

    QSize viewSize() const { return view_; }
    void setViewSize(QSize view);

    QSize pictureSize() const { return picture_; }
    // A new picture keeps the display mode and the zoom factor; the scroll
    // positions stay where they were as far as the new picture allows.
    void setPictureSize(QSize picture);

    // The size the first step in from the fitted display shows at least,
    // so that a picture of another shape than the view's reaches it in one
    // step; further steps multiply from there.
    void setZoomInReach(QSize reach) { reach_ = reach; }

    Mode mode() const { return mode_; }
    double zoom() const { return zoom_; }
    // The fitted scale is multiplied by this.
    double zoomMultiplier() const;
    // The first step switches to the zoomed display and then adds the step;
    // the factor stays within kMinZoom..kMaxZoom. The picture point at the
    // view's centre stays at the centre as far as scrolling allows.
    void zoomBy(int step);

    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }
    // Moves the scroll positions, kept within the range the displayed picture
    // allows (none where it is no larger than the view).
    void scrollBy(int dx, int dy);

    // The size, in view pixels, at which the picture is painted.
    QSize displayedSize() const;
    // Where the displayed picture lies in view pixels; a picture smaller than
    // the view along an axis is centred along it.
    QRect displayRect() const;

    // View pixels per picture pixel at the fitted display.
    double fittedScale() const;

    // A point of the client area in picture coordinates (not clipped).
    QPointF toPicture(QPointF viewPoint) const;
    // The picture pixels behind the client area, from its top-left to its
    // bottom-right corner, clipped to the picture.
    QRect visiblePictureRect() const;

private:
    double scale() const;
    // The zoom factor from which the first step in lands on the reach.
    double zoomLeavingFit(int step) const;
    void clampScroll();

    QSize view_;
    QSize picture_;
    QSize reach_;
    Mode mode_ = Mode::Fitted;
    double zoom_ = kStartZoom;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace orl::imaging
