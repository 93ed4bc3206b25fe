#pragma once
// The imaging view: holds a picture in memory and paints it fitted or zoomed
// into a client area of fixed size, pale yellow where no picture is. The
// picture it holds is what a crop takes, so effects and text drawn into it
// are saved with it.

#include "platform/imaging/picturefile.h"
#include "platform/imaging/viewgeometry.h"

#include <QFrame>
#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <functional>

namespace orl::imaging {

class PictureView : public QFrame {
    Q_OBJECT
public:
    static constexpr QRgb kBackground = qRgb(255, 255, 125);

    // `clientSize` is the size of the client area, inside a one-pixel border.
    explicit PictureView(QSize clientSize, QWidget* parent = nullptr);

    // Keeps the display mode, zoom factor and, as far as they fit, the
    // scroll positions.
    void setPicture(QImage picture);
    // The same for a picture of `wholeSize` still being read: `standIn`, the
    // picture at a reduced scale, is painted until `whole` is there. The
    // geometry is the whole picture's from the start; the picture, the crop
    // and every change are the whole picture's, waited for if need be. A
    // picture that cannot be read after all leaves the view without one.
    void setPicture(QImage standIn, QSize wholeSize, QFuture<LoadedPicture> whole);
    const QImage& picture() const;
    bool hasPicture() const { return !picture_.isNull() || !standIn_.isNull(); }
    // Changes the picture in place (an effect, a text).
    void changePicture(const std::function<void(QImage&)>& change);

    const ViewGeometry& geometry() const { return geometry_; }
    QSize displayedSize() const { return geometry_.displayedSize(); }
    void zoomBy(int step);
    // See ViewGeometry::setZoomInReach.
    void setZoomInReach(QSize reach) { geometry_.setZoomInReach(reach); }
    void scrollBy(int dx, int dy);

    // A point of the widget (client area offset included) in picture
    // coordinates.
    QPointF toPicture(QPoint widgetPoint) const;
    // Exactly what the client area shows, at the picture's own resolution.
    QImage crop() const;
    // The same without copying a pixel where it lies inside the picture: it
    // shares the view's pixels and holds only until the picture changes.
    // A photo's crop is saved from it, sparing a copy of tens of megabytes.
    QImage visiblePart() const;

    // While suspended, changes do not repaint; resuming repaints once.
    void suspendRepaint();
    void resumeRepaint();

signals:
    // The whole picture of a staged setPicture is there (or came null).
    void wholePictureRead();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    // Takes the whole picture once it is read, waiting for it (from the
    // const accessors too: the picture they give is the same either way).
    void takeWholePicture();
    const QImage& shownPart(QRect& target) const;

    QImage picture_;
    // Painted instead of the picture wherever it has pixels enough for the
    // display: while the picture is read, and after, so that nothing shown
    // changes when it comes.
    QImage standIn_;
    QFuture<LoadedPicture> whole_;
    QFutureWatcher<LoadedPicture> wholeWatcher_;
    ViewGeometry geometry_;
    int suspended_ = 0;

    // The scaled rendering last painted, reused while nothing changed.
    mutable QImage rendered_;
    mutable qint64 renderedKey_ = -1;
    mutable QRect renderedSource_;
    mutable QSize renderedSize_;
};

// Suspends a view's repainting for a scope.
class RepaintSuspension {
public:
    explicit RepaintSuspension(PictureView& view) : view_(view) { view_.suspendRepaint(); }
    ~RepaintSuspension() { view_.resumeRepaint(); }
    RepaintSuspension(const RepaintSuspension&) = delete;
    RepaintSuspension& operator=(const RepaintSuspension&) = delete;

private:
    PictureView& view_;
};

}  // namespace orl::imaging
