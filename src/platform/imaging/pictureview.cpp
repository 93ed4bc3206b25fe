#include "platform/imaging/pictureview.h"

#include <QPainter>

namespace orl::imaging {

PictureView::PictureView(QSize clientSize, QWidget* parent)
    : QFrame(parent), geometry_(clientSize)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFixedSize(clientSize + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureView::setPicture(QImage picture)
{
    picture_ = picture.format() == QImage::Format_RGB32
                   ? std::move(picture)
                   : picture.convertToFormat(QImage::Format_RGB32);
    geometry_.setPictureSize(picture_.size());
    changed();
}

void PictureView::changePicture(const std::function<void(QImage&)>& change)
{
    if (picture_.isNull())
        return;
    change(picture_);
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

QImage PictureView::crop() const
{
    const QRect visible = geometry_.visiblePictureRect();
    return visible.isEmpty() ? QImage() : picture_.copy(visible);
}

void PictureView::suspendRepaint() { ++suspended_; }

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
    const QSize pic = picture_.size();
    // The picture pixels of `source` land here in the client area.
    auto toView = [](int pos, int origin, int shownLen, int pictureLen) {
        return origin + int((qint64(pos) * shownLen + pictureLen / 2) / pictureLen);
    };
    const int x1 = toView(source.left(), shown.x(), shown.width(), pic.width());
    const int x2 = toView(source.left() + source.width(), shown.x(), shown.width(), pic.width());
    const int y1 = toView(source.top(), shown.y(), shown.height(), pic.height());
    const int y2 = toView(source.top() + source.height(), shown.y(), shown.height(), pic.height());
    target = QRect(x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1));

    if (renderedKey_ != picture_.cacheKey() || renderedSource_ != source
        || renderedSize_ != target.size()) {
        // Scale a view onto the visible part, without copying the picture.
        const QImage part(picture_.constScanLine(source.top()) + source.left() * 4, source.width(),
                          source.height(), picture_.bytesPerLine(), picture_.format());
        rendered_ = part.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        renderedKey_ = picture_.cacheKey();
        renderedSource_ = source;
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
    if (picture_.isNull() || geometry_.visiblePictureRect().isEmpty())
        return;
    painter.setClipRect(client);
    QRect target;
    const QImage& part = shownPart(target);
    painter.drawImage(target.translated(client.topLeft()).topLeft(), part);
}

}  // namespace orl::imaging
