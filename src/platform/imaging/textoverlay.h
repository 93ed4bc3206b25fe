#pragma once
// Text drawn into a picture's pixels.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace orl::imaging {

struct OverlayText {
    QString text;
    QRect rect;               // in layout units (see drawText)
    QString fontFamily = "Arial";
    double pointSize = 14;    // at 96 layout units to the inch
    QColor colour = Qt::black;
    bool wordWrap = true;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    int angle = 0;            // hundredths of a degree, counter-clockwise about the rect's top-left
};

// Draws `overlay` into the picture, where one layout unit is `pictureScale`
// picture pixels, so a text laid out on the picture as displayed lands on
// the same place of the full-size picture. An empty text, or a rectangle
// without area, draws nothing.
void drawText(QImage& picture, const OverlayText& overlay, double pictureScale = 1.0);

}  // namespace orl::imaging
