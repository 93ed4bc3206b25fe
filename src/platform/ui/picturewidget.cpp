/*
 * Decodes a picture near the size it is drawn at and keeps the result for later paints.
 * paintEvent() gets it from shownImage(), which calls readPicture() when shownFor_ differs from
 * the widget's size; clearing shownFor_ is therefore how a new read is asked for.
 */
#include "platform/ui/picturewidget.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace orl::ui {

QImage readPictureFor(const QString& file, QSize box, PictureFit fit)
{
    if (file.isEmpty() || box.isEmpty())
        return {};
    QImageReader reader(file);
    reader.setAutoTransform(true);
    if (fit == PictureFit::Stretch) {
        reader.setScaledSize(box);
        const QImage image = reader.read();
        // The automatic turn comes after the scaling and can swap width and height, so a turned
        // picture is scaled to the box once more.
        return image.isNull() || image.size() == box ? image : image.scaled(box);
    }
    const QSize full = reader.size();
    const Qt::AspectRatioMode mode = fit == PictureFit::Keep ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // A 4000 by 3000 file in a 400 by 400 box is decoded at 400 by 300 for Keep and 533 by 400 for
    // Cut.
    if (full.isValid())
        reader.setScaledSize(full.scaled(box, mode));
    const QImage image = reader.read();
    if (image.isNull() || fit == PictureFit::Keep)
        return image;  // painted inside the box with its proportions kept
    return cutToBox(image, box);
}

QImage cutToBox(const QImage& image, QSize box)
{
    const QImage filled = image.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // From 533 by 400 to 400 by 400, 66 columns go at the left and 67 at the right.
    return filled.copy((filled.width() - box.width()) / 2, (filled.height() - box.height()) / 2, box.width(),
                       box.height());
}

PictureWidget::PictureWidget(PictureFit fit, QWidget* parent) : QWidget(parent), fit_(fit) {}

void PictureWidget::setFile(const QString& nativePath)
{
    file_ = nativePath;
    shown_ = {};
    shownFor_ = {};
    update();
}

QImage PictureWidget::shownImage() const
{
    // Read when first needed: the pictures of hidden pages cost nothing.
    if (shownFor_ != size()) {
        shown_ = file_.isEmpty() ? QImage() : readPicture(file_);
        // Set after a failed read too, so a bad file is not tried again at each paint.
        shownFor_ = size();
    }
    return shown_;
}

QImage PictureWidget::readPicture(const QString& file) const
{
    return readPictureFor(file, size() * devicePixelRatioF(), fit_);
}

bool PictureWidget::readsWhilePainting(const QString&) const { return true; }

void PictureWidget::forgetShownPicture()
{
    shownFor_ = {};
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (shownFor_ != size() && !file_.isEmpty() && !readsWhilePainting(file_))
        return;
    const QImage image = shownImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is in screen pixels, so Keep fits it again in widget units.
    const QSize shown = fit_ == PictureFit::Keep ? image.size().scaled(size(), Qt::KeepAspectRatio) : size();
    painter.drawImage(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), image);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();  // the release is this widget's click alone
    if (!rect().contains(e->position().toPoint()))
        return;
    if (e->button() == Qt::LeftButton)
        emit clicked();
    else if (e->button() == Qt::RightButton)
        emit rightClicked();
}

}  // namespace orl::ui
