/*
 * Paints small fixed-size pictures with QPainter, each function on its own and returning a new
 * image. Every image is filled first, because a new QImage holds undefined pixels. Later shapes
 * cover earlier ones, so the order of the drawing calls decides what lies in front.
 */
#include "icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace orl::calendarpictures {

QImage drawPrinter()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The page coming out at the top.
    p.setPen(QPen(QColor(120, 120, 130), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 6, 28, 22));
    p.setPen(QPen(QColor(150, 170, 200), 2));
    // Three lines of text, at y 12, 17 and 22, all above the printer's body, which starts at 24.
    for (int y = 12; y <= 22; y += 5)
        p.drawLine(QPointF(22, y), QPointF(42, y));
    // The printer's body and its tray.
    QLinearGradient body(0, 24, 0, 50);
    body.setColorAt(0, QColor(110, 118, 132));
    body.setColorAt(1, QColor(64, 70, 82));
    p.setPen(QPen(QColor(50, 54, 62), 1.5));
    p.setBrush(body);
    // Painted after the page, whose foot reaches y 28, so the page seems to come out from behind
    // the body.
    p.drawRoundedRect(QRectF(6, 24, 52, 24), 5, 5);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(120, 120, 130), 1.5));
    p.drawRect(QRectF(16, 42, 32, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 220, 110));
    p.drawEllipse(QPointF(50, 31), 2.5, 2.5);
    return image;
}

QImage drawShadow()
{
    QImage image(400, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(200, 0), 200);
    shade.setColorAt(0, QColor(150, 150, 155));
    shade.setColorAt(1, Qt::white);
    // Flattens the round gradient into a half ellipse: the 200 high rectangle below becomes 30
    // pixels, the image's full height.
    p.scale(1, 0.15);
    p.fillRect(QRectF(0, 0, 400, 200), shade);
    return image;
}

QImage drawAnnualBorder()
{
    // 11 by 17 inches, at 40 pixels an inch.
    constexpr int kWidth = 440, kHeight = 680, kShadow = 12;
    QImage image(kWidth + kShadow, kHeight + kShadow, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 238));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From the farthest offset inwards, each sheet covers all but a one pixel strip of the last at
    // the right and foot. The shade falls by 3 a step, from 233 at offset 12 to 200 at offset 1,
    // so the shadow is darkest beside the page.
    for (int i = kShadow; i > 0; --i) {
        const int shade = 236 - 6 * (kShadow - i + 1) / 2;
        p.fillRect(QRect(i, i, kWidth, kHeight), QColor(shade, shade, shade + 2));
    }
    p.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    p.setPen(QPen(QColor(170, 170, 175), 2));
    // Inset by 1 because the 2 pixel pen is centred on the line; the edge then stays wholly on the
    // page.
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    return image;
}

QImage drawHelpBadge()
{
    // Drawn large: the editors scale it down to their 20 pixel badge.
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred up and left of the disc's own middle at (32, 32), which makes it look lit from that
    // side.
    QRadialGradient disc(QPointF(26, 24), 34);
    disc.setColorAt(0, QColor(110, 150, 214));
    disc.setColorAt(1, QColor(52, 86, 150));
    p.setPen(QPen(QColor(40, 66, 118), 2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(3, 3, 58, 58));
    QFont font(QStringLiteral("Arial"));
    // Set in pixels, so the glyph keeps its size in the badge whatever the screen's resolution.
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 58, 58), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage drawBinderRing(bool cover)
{
    QImage image(45, 22, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (cover)
        p.fillRect(QRectF(0, 12, 45, 10), QColor(70, 70, 78));
    // The hole in the page, then the wire loop through it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(18.5, 14, 8, 6));
    QLinearGradient metal(0, 0, 0, 22);
    metal.setColorAt(0, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(150, 150, 160));
    metal.setColorAt(1, QColor(90, 90, 100));
    p.setPen(QPen(QBrush(metal), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from the right, so this is the
    // upper half of the ellipse. Its ends come down to y 17, level with the middle of the hole.
    p.drawArc(QRectF(16, 1, 13, 32), 0, 180 * 16);
    return image;
}

}  // namespace orl::calendarpictures
