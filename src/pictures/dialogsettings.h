#pragma once
// The nine picture dialogs are one dialog; this is the row of values by which
// each differs: caption, minimum displayed sizes, JPEG quality factors, the
// zoom notice and hint label, and which effect and text controls it carries.

#include <QSize>
#include <QString>
#include <vector>

namespace orl::pictures {

// Named as the screens that the designers open.
enum class PictureDialogKind {
    editimagelookup,
    editimagelookupcdcase,
    editimagebigcdcase,
    editimageportrait,
    editimagelookupposter,
    editimageportraitposter,
    editimagesponsor1by1,
    editimagesponsor4by1,
    editimagedaypics,
};

// Which effect buttons carry tooltips.
enum class EffectTooltips {
    Standard,   // Sepia, B / W, Color, Lighten, Darken
    None,       // no effect button has one
    WithReset,  // the standard ones and "Reset"
};

struct PictureDialogSettings {
    PictureDialogKind kind;
    QString name;
    QString caption;
    // Sizes in pixels of the view that the displayed picture must reach.
    QSize minimumAtLoad;
    QSize minimumAfterZoom;
    QSize minimumAfterPick;
    // Compression factors (lower is finer) for a source file larger than
    // 1,000,000 bytes on disk, and for any other.
    int factorLargeSource;
    int factorSmallSource;
    bool zoomNotice;
    QString hint;  // empty: no hint label
    bool blur;
    bool textPanel;
    EffectTooltips effectTooltips;

    // The view's client area: a fitted picture in the slot's proportions
    // passes the gate at load, and a picture that passes it covers the view.
    QSize viewSize() const { return minimumAtLoad; }
};

const PictureDialogSettings& settingsFor(PictureDialogKind kind);
const std::vector<PictureDialogSettings>& allPictureDialogs();

inline constexpr qint64 kLargeSourceBytes = 1'000'000;

// The factor Save uses for a source file of `sourceBytes` on disk.
int qualityFactorFor(const PictureDialogSettings& settings, qint64 sourceBytes);

}  // namespace orl::pictures
