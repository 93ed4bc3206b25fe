#pragma once
// The font picker's answer, "face,size,letters" (Services::pickFont), read
// back in one way for every screen that picks a font.

#include <QString>

namespace orl::ui {

struct PickedFont {
    QString face;     // the text before the first comma
    double size = 0;  // the number the text between the first and second comma begins with; 0 when none
    QString letters;  // the text after the second comma ("N", "B", "I", "BI"); may be empty
};

// An empty answer (the picker cancelled) gives size 0 and the letters "N".
PickedFont parseFontAnswer(const QString& answer);

}  // namespace orl::ui
