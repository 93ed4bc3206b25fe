/*
 * Turns a displayed size and a step into what Save and the two labels should do, without touching
 * a widget; the dialog carries the outcome out.
 */
#include "pictures/minimumgate.h"

namespace orl::pictures {

QSize minimumFor(const PictureDialogSettings& settings, GateStage stage)
{
    switch (stage) {
    case GateStage::Load: return settings.minimumAtLoad;
    case GateStage::Zoom: return settings.minimumAfterZoom;
    case GateStage::NewPick: return settings.minimumAfterPick;
    }
    return settings.minimumAtLoad;
}

GateOutcome runGate(const PictureDialogSettings& settings, GateStage stage, QSize displayed)
{
    const QSize minimum = minimumFor(settings, stage);
    // Both sides must reach the minimum: against 400 by 300, a picture of 500 by 299 fails and one
    // of exactly 400 by 300 passes.
    const bool passes = displayed.width() >= minimum.width() && displayed.height() >= minimum.height();
    GateOutcome outcome;
    outcome.saveEnabled = passes;
    if (settings.zoomNotice && stage != GateStage::NewPick)
        outcome.noticeShown = !passes;
    if (!settings.hint.isEmpty() && stage == GateStage::Load)
        outcome.hintShown = !passes;
    return outcome;
}

}  // namespace orl::pictures
