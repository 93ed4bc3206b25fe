/*
 * Draws one picture scaled down into a small cell and turns mouse releases into signals. setFile
 * and each resize decode the file afresh through load, and paintEvent centres whatever load left
 * in picture_. An empty picture_ paints nothing, so a missing or unreadable file needs no case of
 * its own.
 */
#include "daypictures/daycell.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace orl::daypictures {

DayCell::DayCell(int cell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image%1").arg(cell));
    setToolTip(QStringLiteral("right click to remove image"));
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(24, 18);
}

void DayCell::setFile(const QString& nativePath)
{
    file_ = nativePath;
    load();
    update();
}

void DayCell::load()
{
    picture_ = QPixmap();
    if (file_.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // Decoded at the cell's size: a day cell never holds a full photo.
    QImageReader reader(file_);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Without a known size the image is decoded in full, and paintEvent still fits it.
    if (full.isValid())
        reader.setScaledSize(full.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (!image.isNull())
        picture_ = QPixmap::fromImage(image);
}

void DayCell::resizeEvent(QResizeEvent*)
{
    if (!file_.isEmpty())
        load();
}

void DayCell::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QSize shown = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    // A 400 by 200 picture in a 100 by 75 cell is drawn 100 by 50, 12 pixels down.
    const QRect box(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, picture_);
}

void DayCell::mouseReleaseEvent(QMouseEvent* e)
{
    // Dragging off the cell before letting go cancels the click.
    if (!rect().contains(e->position().toPoint()))
        return;
    if (e->button() == Qt::LeftButton)
        emit clicked();
    else if (e->button() == Qt::RightButton)
        emit rightClicked();
}

}  // namespace orl::daypictures
