#pragma once
// The eleven photo layouts of the wall calendar's cover and month pages:
// their codes, the frame page and picker place that show them, their
// thumbnails and the page description each is built from (the one the
// printed page is written from).

#include "pictures/dialogsettings.h"
#include "platform/report/layoutsource.h"

#include <QString>
#include <array>

namespace orl::wall {

struct WallLayout {
    QString code;         // "A1" .. "B5"
    int framePage;        // 1..11, the page of the photo-layout frame
    int pickerPage;       // 1 for A1..A6, 2 for B1..B5
    int pickerPosition;   // 1.. on its picker page
    QString thumbnail;    // images\walllayout<n>.gif
    QString description;  // the page description, as the printed page's
};

const std::array<WallLayout, 11>& wallLayouts();
// The layout whose code the stored value begins with (letter case counts);
// nullptr for a blank value or none of the eleven.
const WallLayout* wallLayoutOf(const QString& stored);

// Upright slots open the portrait dialog, all others the landscape one.
pictures::PictureDialogKind slotDialog(report::Orientation orientation);

}  // namespace orl::wall
