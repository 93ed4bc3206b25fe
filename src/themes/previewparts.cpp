/*
 * Draws the coloured boxes, pictures and texts of the previews, and turns a left release inside a
 * coloured box into a click signal. A box's setters only store a value and ask for a repaint; the
 * drawing code reads that state later. Pictures are read through a pixmap cache shared by every
 * box. Sample texts have no fields of their own: their colour lives in the widget's palette and
 * their typeface in its font.
 */
#include "themes/previewparts.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace orl::themes {

namespace {

void clickable(QWidget* w) { w->setCursor(Qt::PointingHandCursor); }

bool releasedInside(QWidget* w, QMouseEvent* e)
{
    // A press grabs the mouse, so the release arrives here even when it happens elsewhere; the
    // check on the position drops that one.
    return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}

// Read at the size shown: a camera photo is decoded small, not whole. The
// toolkit's picture cache holds the result, so a screen that drops its cached
// pictures (after a picture dialog saved) reads the file anew.
QImage scaledPicture(const QString& path, const QSize& size)
{
    const QFileInfo info(path);
    if (!info.isFile() || size.isEmpty())
        return {};
    // A file rewritten under the same path gets a new time or size in its key, so its old picture
    // is not found again.
    const QString key = QStringLiteral("themes:%1:%2:%3:%4x%5")
                            .arg(path)
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size())
                            .arg(size.width())
                            .arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap.toImage();
    const QImage image = ui::readPictureFor(path, size, ui::PictureFit::Stretch);
    // A failed read is not cached, so the next call tries the file again.
    if (image.isNull())
        return {};
    QPixmapCache::insert(key, QPixmap::fromImage(image));
    return image;
}

}  // namespace

ColourBox::ColourBox(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    clickable(this);
}

void ColourBox::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void ColourBox::setOutline(const QColor& colour, int width)
{
    outline_ = colour;
    outlineWidth_ = width;
    update();
}

void ColourBox::setCurvature(int curvature)
{
    curvature_ = qBound(0, curvature, 99);
    update();
}

void ColourBox::setShape(Shape shape)
{
    shape_ = shape;
    update();
}

void ColourBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shape_ == Shape::Line) {
        p.setPen(QPen(colour_, 1));
        // The line follows the longer side: a box 200 wide and 4 high gets a horizontal line at y
        // = 2.
        if (width() >= height())
            p.drawLine(0, height() / 2, width(), height() / 2);
        else
            p.drawLine(width() / 2, 0, width() / 2, height());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, curvature_ > 0);
    // A pen is centred on its path, so half of it would fall outside the widget. An outline 3 wide
    // moves the rectangle in by 1.5 on each side.
    const qreal inset = outlineWidth_ / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (outlineWidth_ > 0)
        p.setPen(QPen(outline_, outlineWidth_));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    // For a rectangle of 100 by 40, curvature 99 gives a radius of 20, which rounds the short
    // sides fully, and 50 gives about 10.
    if (curvature_ > 0) {
        // The curvature is the share of the shorter side the corners take.
        const qreal radius = std::min(r.width(), r.height()) / 2.0 * curvature_ / 99.0;
        p.drawRoundedRect(r, radius, radius);
    } else {
        p.drawRect(r);
    }
}

void ColourBox::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (releasedInside(this, e))
        emit clicked();
}

PictureBox::PictureBox(const QString& objectName, QWidget* parent) : ui::PictureWidget(ui::PictureFit::Stretch, parent)
{
    setObjectName(objectName);
}

QImage PictureBox::readPicture(const QString& file) const { return scaledPicture(file, size()); }

SampleText::SampleText(const QString& objectName, int pointSize, QWidget* parent)
    : ui::ClickableLabel(parent)
{
    setObjectName(objectName);
    QFont f = font();
    f.setPointSize(pointSize);
    setFont(f);
    // A label paints its own text only; the background behind shows through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void SampleText::setColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor SampleText::colour() const { return palette().color(QPalette::WindowText); }

void SampleText::setFace(const QString& face)
{
    QFont f = font();
    f.setFamily(face);
    setFont(f);
}

QString SampleText::face() const { return font().family(); }

}  // namespace orl::themes
