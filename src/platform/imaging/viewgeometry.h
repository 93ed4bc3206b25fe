#pragma once
// Where a picture lies in a view of fixed size: fitted (the whole picture,
// proportions kept) or zoomed (a zoom factor times the fitted scale, with
// scroll positions), the displayed size, and the mapping from view pixels to
// picture pixels on which the crop rests. No widgets: the view widget and the
// tests share it.
//
// Units: view pixels are those of the view's client area, (0,0) its top-left
// corner. The zoom factor is a percentage of the fitted scale, so zooming
// picks a part of the photo and never jumps to its own pixel scale. Scroll
// positions are view pixels: how far the client area's left and top edges lie
// inside the displayed picture.

#include <QPointF>
#include <QRect>
#include <QSize>

namespace orl::imaging {

class ViewGeometry {
public:
    enum class Mode { Fitted, Zoomed };

    // The zoom factor when the view first leaves the fitted display.
    static constexpr int kStartZoom = 100;
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 10000;

    ViewGeometry() = default;
    explicit ViewGeometry(QSize view) : view_(view) {}

    QSize viewSize() const { return view_; }
    void setViewSize(QSize view);

    QSize pictureSize() const { return picture_; }
    // A new picture keeps the display mode and the zoom factor; the scroll
    // positions stay where they were as far as the new picture allows.
    void setPictureSize(QSize picture);

    Mode mode() const { return mode_; }
    int zoom() const { return zoom_; }
    // The first step switches to the zoomed display at kStartZoom and then
    // adds the step; the factor stays within kMinZoom..kMaxZoom. The picture
    // point at the view's centre stays at the centre as far as scrolling allows.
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
    QSize fittedSize() const;
    void clampScroll();

    QSize view_;
    QSize picture_;
    Mode mode_ = Mode::Fitted;
    int zoom_ = kStartZoom;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace orl::imaging
