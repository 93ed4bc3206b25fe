/*
 * Draws one text through a painter that works in layout units, so the rectangle, the font size and
 * the wrapping all grow together with the picture scale.
 */
#include "platform/imaging/textoverlay.h"
#include "platform/imaging/effectsupport.h"

#include <QFont>
#include <QPainter>

namespace orl::imaging {

void drawText(QImage& picture, const OverlayText& overlay, double pictureScale)
{
    if (overlay.text.isEmpty() || picture.isNull() || overlay.rect.width() <= 0 || overlay.rect.height() <= 0)
        return;
    detail::makeRgb32(picture);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The order matters: the corner is moved in scaled units, and the rotation then turns about
    // that corner.
    painter.scale(pictureScale, pictureScale);
    painter.translate(overlay.rect.topLeft());
    // QPainter turns clockwise for positive angles, hence the minus sign; 4500 becomes 45 degrees
    // counter-clockwise.
    painter.rotate(-overlay.angle / 100.0);

    QFont font(overlay.fontFamily);
    // Pixels rather than points, so the result does not hang on a screen's DPI.
    font.setPixelSize(std::max(1, qRound(overlay.pointSize * 96.0 / 72.0)));
    painter.setFont(font);
    painter.setPen(overlay.colour);

    int flags = int(overlay.alignment);
    if (overlay.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(QRect(QPoint(0, 0), overlay.rect.size()), flags, overlay.text);
}

}  // namespace orl::imaging
