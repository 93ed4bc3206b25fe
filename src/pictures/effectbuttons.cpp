/*
 * Builds the button row of one dialog as plain data, with no widgets made here. Five effects come
 * first, then Blur if the settings ask for it, then the colour and light buttons with Reset among
 * them. The dialog walks the list in order, makes a push button from each entry and wires it by
 * whether the entry holds an effect.
 */
#include "pictures/effectbuttons.h"

namespace orl::pictures {

std::vector<EffectButton> effectButtonsFor(const PictureDialogSettings& settings)
{
    using imaging::Effect;
    const bool standardTips = settings.effectTooltips != EffectTooltips::None;
    auto tip = [&](const char* text) { return standardTips ? QString(text) : QString(); };

    std::vector<EffectButton> buttons = {
        {"oilPaint", "Oil Paint", {}, std::nullopt, Effect::OilPaint},
        {"noise", "Noise", {}, std::nullopt, Effect::Noise},
        {"emboss", "Emboss", {}, std::nullopt, Effect::Emboss},
        {"invert", "Invert", {}, std::nullopt, Effect::Invert},
        {"mosaic", "Mosaic", {}, std::nullopt, Effect::Mosaic},
    };
    // Blur goes in sixth, and the dialog lays the list out two to a row. Sepia is therefore at row
    // 2, column 1 without it, and at row 3, column 0 with it.
    if (settings.blur)
        buttons.push_back({"blur", "Blur", {}, std::nullopt, Effect::Blur});
    const std::vector<EffectButton> rest = {
        {"sepia", "Sepia", tip("Convert to Sepia"), Face::Sepia, Effect::Sepia},
        {"blackAndWhite", "B / W", tip("Convert to Black and White"), Face::BlackAndWhite,
         Effect::BlackAndWhite},
        {"reset", "Reset",
         settings.effectTooltips == EffectTooltips::WithReset ? QString("Reset") : QString(),
         std::nullopt, std::nullopt},
        {"color", "Color", tip("Convert to Color"), Face::Color, std::nullopt},
        {"lighten", "Lighten", tip("Lighten"), Face::Brighten, Effect::Lighten},
        {"darken", "Darken", tip("Darken"), Face::Darken, Effect::Darken},
    };
    buttons.insert(buttons.end(), rest.begin(), rest.end());
    return buttons;
}

}  // namespace orl::pictures
