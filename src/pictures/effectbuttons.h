#pragma once
// The buttons of the "  Image Effects  " group: caption, tooltip, face and
// what each does. One list serves every dialog; a dialog's settings choose
// whether it has "Blur" and which buttons carry tooltips.

#include "pictures/buttonfaces.h"
#include "pictures/dialogsettings.h"
#include "platform/imaging/dialogeffects.h"

#include <QString>
#include <optional>
#include <vector>

namespace orl::pictures {

struct EffectButton {
    QString objectName;
    QString caption;
    QString tooltip;
    std::optional<Face> face;
    // Nothing: the button loads the source picture again.
    std::optional<imaging::Effect> effect;
};

// The buttons of one dialog, in their order on screen.
std::vector<EffectButton> effectButtonsFor(const PictureDialogSettings& settings);

}  // namespace orl::pictures
