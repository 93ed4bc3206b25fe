#pragma once
// The font pick every theme editor's "Edit Font" runs: the picker preset from
// the element's stored typeface, size and style, and the answer written back
// into the same three fields. A cancelled pick changes nothing.

#include "platform/ui/fontanswer.h"
#include "platform/ui/services.h"
#include "themes/themefields.h"

#include <QString>
#include <optional>

namespace orl::tables {
class Table;
}

namespace orl::themes {

// The letters the picker is preset with: a blank for normal, "B", "I", "BI".
QString presetLetters(int styleCode);
// The code of the letters the picker answers, compared whole: "N" 0, "B" 1,
// "I" 2, "BI" 3; nullopt for anything else.
std::optional<int> styleCodeOf(const QString& letters);

// Size 10 when the stored one is not above 0, "Arial" when the stored
// typeface is blank.
ui::FontPreset fontPresetFor(const tables::Table& themes, const TextElement& element);

using ui::PickedFont;

// sgetfont: opens the picker with the preset and reads its answer. A
// cancelled picker gives size 0 and the letters "N"; a size of 0 reads as
// nothing picked.
PickedFont sgetfont(ui::Services& services, const ui::FontPreset& preset);
// The answer text split as sgetfont does: the picker's one reading.
using ui::parseFontAnswer;

// The whole pick on the current theme row: true when a font was written.
bool pickElementFont(ui::Services& services, tables::Table& themes, const TextElement& element);

}  // namespace orl::themes
