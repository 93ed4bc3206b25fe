#pragma once
// How the six designers' theme panels differ: captions, the product table the
// theme name is applied to, which editor Edit and Add open, and what the panel
// runs on the designer afterwards.

#include "themes/themepanelhost.h"

#include <QString>

namespace orl::themes {

enum class ThemeEditorKind { Calendar, Card, Poster, Book };

struct DesignerTraits {
    Designer designer;
    const char* productTable;
    const char* projectField;  // the product rows' project name
    const char* themeField;
    QString applyCaption;
    QString applyAllCaption;  // empty: no Apply All
    QString applyAllTip;
    bool bookColours;         // fifteen colour options, no White
    ThemeEditorKind editor;
    bool calendarHost;        // Add selects the name the editor gave back
    bool focusListAfterColour;
};

const DesignerTraits& traitsOf(Designer designer);

}  // namespace orl::themes
