#pragma once
// The minimum-size gate: Save is enabled only while the displayed picture is
// at least the dialog's minimum for the step that tests it. What else each
// test touches differs: at load the zoom notice and the hint label follow the
// outcome, after a zoom step the notice alone, after a new pick neither.

#include "pictures/dialogsettings.h"

#include <QSize>
#include <optional>

namespace orl::pictures {

enum class GateStage { Load, Zoom, NewPick };

struct GateOutcome {
    bool saveEnabled = false;
    std::optional<bool> noticeShown;  // nullopt: left as it was
    std::optional<bool> hintShown;
};

QSize minimumFor(const PictureDialogSettings& settings, GateStage stage);
GateOutcome runGate(const PictureDialogSettings& settings, GateStage stage, QSize displayed);

}  // namespace orl::pictures
