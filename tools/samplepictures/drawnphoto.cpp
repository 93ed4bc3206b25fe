/*
 * Paints a landscape from back to front: sky, sun, then three bands of hills. Everything is sized
 * as a share of the image and varied by arithmetic on the variant, with no randomness, so the same
 * size and variant give the same picture.
 */
#include "samplepictures/drawnphoto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orl::samplepictures {

QImage drawnPhoto(QSize size, int variant)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Variant 4 gives hue 188, so the sky runs from hue 28 at the top to hue 8 lower down.
    const int hue = (variant * 47) % 360;
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv((hue + 200) % 360, 110, 245));
    sky.setColorAt(0.6, QColor::fromHsv((hue + 180) % 360, 35, 255));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    // The sun's centre lies between 0.25 and 0.70 of the width; variant 4 puts it at 0.65, x = 520
    // in an 800 pixel image.
    p.drawEllipse(QPointF(size.width() * (0.25 + 0.5 * ((variant * 37) % 10) / 10.0), size.height() * 0.22),
                  size.width() * 0.07, size.width() * 0.07);
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        // At height 600 the bases are 330, 408 and 486, each crest swinging up to 48 pixels around
        // them. Nearer layers are painted later and cover the farther ones.
        const double base = size.height() * (0.55 + 0.13 * layer);
        hill.moveTo(0, size.height());
        hill.lineTo(0, base);
        for (int x = 0; x <= size.width(); x += 10)
            hill.lineTo(x, base - size.height() * 0.08
                                      * std::sin((x / double(size.width()) + 0.3 * layer + variant * 0.17) * M_PI
                                                 * (1.5 + layer)));
        hill.lineTo(size.width(), size.height());
        p.setBrush(QColor::fromHsv((hue + 90 + 25 * layer) % 360, 140 + 30 * layer, 200 - 45 * layer));
        p.drawPath(hill);
    }
    return image;
}

}  // namespace orl::samplepictures
