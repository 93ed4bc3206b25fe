#include "platform/imaging/textoverlay.h"
#include "platform/imaging/effectsupport.h"

#include <QFont>
#include <QPainter>

namespace orl::imaging {

void drawText(QImage& picture, const TextSpec& spec, double pictureScale)
{
    if (spec.text.isEmpty() || picture.isNull() || spec.rect.width() <= 0 || spec.rect.height() <= 0)
        return;
    detail::makeRgb32(picture);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pictureScale, pictureScale);
    painter.translate(spec.rect.topLeft());
    painter.rotate(-spec.angle / 100.0);

    QFont font(spec.fontFamily);
    // Pixels rather than points, so the result does not hang on a screen's DPI.
    font.setPixelSize(std::max(1, qRound(spec.pointSize * 96.0 / 72.0)));
    painter.setFont(font);
    painter.setPen(spec.colour);

    int flags = int(spec.alignment);
    if (spec.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(QRect(QPoint(0, 0), spec.rect.size()), flags, spec.text);
}

}  // namespace orl::imaging
