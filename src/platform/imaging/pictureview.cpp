#include "platform/imaging/pictureview.h"

#include <QPainter>

namespace orl::imaging {

PictureView::PictureView(QSize clientSize, QWidget* parent)
    : QFrame(parent), geometry_(clientSize)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The frame's style and width must be set before this, as frameWidth() follows from them: a
    // client of 300 x 200 makes a widget of 302 x 202.
    setFixedSize(clientSize + QSize(2 * frameWidth(), 2 * frameWidth()));
    connect(&wholeWatcher_, &QFutureWatcher<LoadedPicture>::finished, this, [this] {
        if (!whole_.isValid())
            return;  // taken already, or given up for another picture
        takeWholePicture();
        update();  // the stand-in may not cover a display zoomed in meanwhile
    });
}

namespace {

QImage asRgb32(QImage picture)
{
    return picture.format() == QImage::Format_RGB32 ? std::move(picture)
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void PictureView::setPicture(QImage picture)
{
    // With the future given up, a late finish of the earlier read finds nothing to take.
    whole_ = {};
    wholeWatcher_.setFuture(whole_);
    standIn_ = {};
    picture_ = asRgb32(std::move(picture));
    geometry_.setPictureSize(picture_.size());
    changed();
}

void PictureView::setPicture(QImage standIn, QSize wholeSize, QFuture<LoadedPicture> whole)
{
    picture_ = {};
    standIn_ = asRgb32(std::move(standIn));
    whole_ = whole;
    wholeWatcher_.setFuture(whole_);
    geometry_.setPictureSize(wholeSize);
    changed();
}

void PictureView::takeWholePicture()
{
    if (!whole_.isValid())
        return;
    picture_ = asRgb32(whole_.result().image);
    whole_ = {};
    if (picture_.isNull()) {
        standIn_ = {};
        geometry_.setPictureSize({});
    }
    emit wholePictureRead();
}

const QImage& PictureView::picture() const
{
    const_cast<PictureView*>(this)->takeWholePicture();
    return picture_;
}

void PictureView::changePicture(const std::function<void(QImage&)>& change)
{
    takeWholePicture();
    standIn_ = {};
    if (picture_.isNull())
        return;
    change(picture_);
    // visiblePart steps through the rows at four bytes a pixel, so the format must hold again
    // whatever `change` left.
    if (picture_.format() != QImage::Format_RGB32)
        picture_ = picture_.convertToFormat(QImage::Format_RGB32);
    geometry_.setPictureSize(picture_.size());
    changed();
}

void PictureView::zoomBy(int step)
{
    geometry_.zoomBy(step);
    changed();
}

void PictureView::scrollBy(int dx, int dy)
{
    geometry_.scrollBy(dx, dy);
    changed();
}

QPointF PictureView::toPicture(QPoint widgetPoint) const
{
    return geometry_.toPicture(QPointF(widgetPoint - contentsRect().topLeft()));
}

QImage PictureView::crop() const { return visiblePart().copy(); }

// The result usually borrows picture_'s rows and is good only until picture_ changes or goes;
// crop() copies it for that reason.
QImage PictureView::visiblePart() const
{
    const_cast<PictureView*>(this)->takeWholePicture();
    const QRect visible = geometry_.visiblePictureRect();
    if (visible.isEmpty())
        return {};
    if (!picture_.rect().contains(visible))
        return picture_.copy(visible);  // black where it reaches beyond the picture
    // Read-only over the picture's own rows: writing to it would copy it.
    const uchar* first = picture_.constScanLine(visible.top()) + qsizetype(visible.left()) * 4;
    return QImage(first, visible.width(), visible.height(), picture_.bytesPerLine(), QImage::Format_RGB32);
}

void PictureView::suspendRepaint() { ++suspended_; }

// Suspensions nest: only the resume that brings the count to zero repaints, and a surplus one does
// nothing.
void PictureView::resumeRepaint()
{
    if (suspended_ > 0 && --suspended_ == 0)
        repaint();
}

void PictureView::changed()
{
    if (suspended_ == 0)
        update();
}

const QImage& PictureView::shownPart(QRect& target) const
{
    const QRect source = geometry_.visiblePictureRect();
    const QRect shown = geometry_.displayRect();
    const QSize pic = geometry_.pictureSize();
    // The picture pixels of `source` land here in the client area.
    auto toView = [](int pos, int origin, int shownLen, int pictureLen) {
        // Rounded to the nearest, in 64 bits because the product can outgrow an int: for 1000
        // pixels shown on 300, position 335 gives (100500 + 500) / 1000 = 101.
        return origin + int((qint64(pos) * shownLen + pictureLen / 2) / pictureLen);
    };
    const int x1 = toView(source.left(), shown.x(), shown.width(), pic.width());
    const int x2 = toView(source.left() + source.width(), shown.x(), shown.width(), pic.width());
    const int y1 = toView(source.top(), shown.y(), shown.height(), pic.height());
    const int y2 = toView(source.top() + source.height(), shown.y(), shown.height(), pic.height());
    target = QRect(x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1));

    // The stand-in's part behind `source`, in its own pixels.
    QRect from = source;
    const QImage* drawn = &picture_;
    if (!standIn_.isNull()) {
        const double sx = double(standIn_.width()) / pic.width(), sy = double(standIn_.height()) / pic.height();
        const QRect part = QRectF(source.x() * sx, source.y() * sy, source.width() * sx, source.height() * sy)
                               .toAlignedRect()
                               .intersected(standIn_.rect());
        const bool covers = part.width() >= target.width() && part.height() >= target.height();
        if (covers || (whole_.isValid() && !whole_.isFinished())) {
            drawn = &standIn_;
            from = part;
        } else {
            // `drawn` already points at picture_, so it sees the photo stored here.
            const_cast<PictureView*>(this)->takeWholePicture();
        }
    }
    if (drawn->isNull() || from.isEmpty()) {
        rendered_ = QImage();
        return rendered_;
    }
    // The cache key changes with the pixels, so a repaint of the same part at the same size reuses
    // the last scaling.
    if (renderedKey_ != drawn->cacheKey() || renderedSource_ != from || renderedSize_ != target.size()) {
        // Scale a view onto the visible part, without copying the picture.
        const QImage part(drawn->constScanLine(from.top()) + from.left() * 4, from.width(), from.height(),
                          drawn->bytesPerLine(), drawn->format());
        rendered_ = part.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        renderedKey_ = drawn->cacheKey();
        renderedSource_ = from;
        renderedSize_ = target.size();
    }
    return rendered_;
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.fillRect(client, QColor(kBackground));
    if (!hasPicture() || geometry_.visiblePictureRect().isEmpty())
        return;
    painter.setClipRect(client);
    QRect target;
    const QImage& part = shownPart(target);
    painter.drawImage(target.translated(client.topLeft()).topLeft(), part);
}

}  // namespace orl::imaging
