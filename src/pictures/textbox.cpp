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

imaging::TextSpec TextBox::spec(const QString& text) const
{
    imaging::TextSpec spec;
    spec.text = text;
    spec.rect = QRect(left, top, width, height);
    spec.fontFamily = fontName;
    spec.pointSize = fontSize;
    spec.colour = colour;
    spec.wordWrap = wordWrap;
    spec.alignment = Qt::AlignLeft | Qt::AlignTop;
    spec.angle = 0;
    return spec;
}

}  // namespace orl::pictures
