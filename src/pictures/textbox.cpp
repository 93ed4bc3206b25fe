/*
 * Keeps the rectangle, font and colour for text drawn on a picture. The box starts as large as the
 * displayed picture; the change and move methods then adjust it in place, and overlay() copies the
 * current settings, with the text, into a request without altering them.
 */
#include "pictures/textbox.h"

namespace orl::pictures {

TextBox TextBox::atLoad(QSize displayed)
{
    TextBox box;
    box.width = displayed.width();
    box.height = displayed.height();
    return box;
}

void TextBox::changeWidth(int by)
{
    width += by;
    wordWrap = true;
}

void TextBox::changeHeight(int by)
{
    height += by;
    wordWrap = true;
}

void TextBox::moveDown()
{
    if (top < 300)
        top += kStep;
}

void TextBox::moveUp()
{
    // The bound of 4 goes with a step of 5: 5 moves to 0 and stops, so top never turns negative
    // here.
    if (top > 4)
        top -= kStep;
}

void TextBox::moveLeft()
{
    if (left > 4)
        left -= kStep;
}

void TextBox::moveRight()
{
    if (left < 400)
        left += kStep;
}

imaging::OverlayText TextBox::overlay(const QString& text) const
{
    imaging::OverlayText result;
    result.text = text;
    result.rect = QRect(left, top, width, height);
    result.fontFamily = fontName;
    result.pointSize = fontSize;
    result.colour = colour;
    result.wordWrap = wordWrap;
    result.alignment = Qt::AlignLeft | Qt::AlignTop;
    result.angle = 0;
    return result;
}

}  // namespace orl::pictures
