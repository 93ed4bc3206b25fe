/*
 * Takes a text element's stored font to the picker and back. fontPresetFor builds the preset,
 * sgetfont asks and parses the answer, and pickElementFont writes it to the current row.
 */
#include "themes/fontpick.h"

#include "platform/tables/table.h"

#include <cmath>

namespace orl::themes {

QString presetLetters(int styleCode)
{
    switch (styleCode) {
    case 1: return QStringLiteral("B");
    case 2: return QStringLiteral("I");
    case 3: return QStringLiteral("BI");
    default: return QStringLiteral(" ");
    }
}

// Not the mirror of presetLetters: normal goes out as a blank but comes back as "N". The order
// counts too, so "IB" has no code.
std::optional<int> styleCodeOf(const QString& letters)
{
    if (letters == QLatin1String("N"))
        return 0;
    if (letters == QLatin1String("B"))
        return 1;
    if (letters == QLatin1String("I"))
        return 2;
    if (letters == QLatin1String("BI"))
        return 3;
    return std::nullopt;
}

ui::FontPreset fontPresetFor(const tables::Table& themes, const TextElement& element)
{
    ui::FontPreset preset;
    const QString face = themes.trimmed(element.font);
    preset.face = face.isEmpty() ? QStringLiteral("Arial") : face;
    const double size = themes.number(element.size);
    preset.size = size > 0 ? size : 10;
    preset.letters = presetLetters(themes.integer(element.style));
    return preset;
}

PickedFont sgetfont(ui::Services& services, const ui::FontPreset& preset)
{
    return parseFontAnswer(services.pickFont(preset));
}

bool pickElementFont(ui::Services& services, tables::Table& themes, const TextElement& element)
{
    const PickedFont picked = sgetfont(services, fontPresetFor(themes, element));
    // Sizes are whole points in the table.
    const long size = std::lround(picked.size);
    // Leaves before the first replace, so a cancelled pick touches none of the three fields.
    if (size <= 0)
        return false;
    themes.replace(element.font, picked.face.trimmed());
    themes.replace(element.size, double(size));
    // Letters the picker does not use leave the stored style as it was.
    if (const std::optional<int> code = styleCodeOf(picked.letters))
        themes.replace(element.style, *code);
    return true;
}

}  // namespace orl::themes
