#pragma once
// Opening a theme editor modally over the designer that asks for it, on the
// designer's open tables and its current theme row: what the theme panel's
// Edit and Add and the designers' "  Edit Fonts / Colors" buttons do. Each
// makes `csettings` the designer's current table first and runs the
// designer's activation hook when the editor has closed.

#include "themes/themelinks.h"

#include <QString>

namespace orl::ui {
class Screen;
}

namespace orl::themes {

// templateselector; gives back the name of the theme current at closing.
QString openCalendarThemeEditor(ui::Screen& designer, int themeRecord, const QString& samplePhoto,
                                const QString& project, const ThemeLinks& links);
void openCardThemeEditor(ui::Screen& designer, int themeRecord);
// Gives back the name "Close" recorded; blank after the close box.
QString openBookThemeEditor(ui::Screen& designer, int themeRecord, const QString& samplePhoto);
void openPosterThemeEditor(ui::Screen& designer, int themeRecord);

}  // namespace orl::themes
