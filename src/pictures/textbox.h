#pragma once
// The text panel's settings: the rectangle the text is drawn into, measured
// on the picture as the fitted view shows it, and the font and colour. The
// move buttons stop at fixed bounds; the size buttons have none.

#include "platform/imaging/textoverlay.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace orl::pictures {

struct TextBox {
    static constexpr int kStep = 5;
    static constexpr int kStart = 5;

    int left = kStart;
    int top = kStart;
    int width = 0;
    int height = 0;
    bool wordWrap = true;
    QString fontName = "Arial";
    double fontSize = 14;
    QColor colour = Qt::black;

    // The settings when the first picture has loaded.
    static TextBox atLoad(QSize displayed);

    void changeWidth(int by);
    void changeHeight(int by);
    void moveDown();   // while top is below 300
    void moveUp();     // while top is above 4
    void moveLeft();   // while left is above 4
    void moveRight();  // while left is below 400

    imaging::OverlayText overlay(const QString& text) const;
};

}  // namespace orl::pictures
