#pragma once
// The layout codes of the two designers in this folder: for each code its
// thumbnail, the page that shows it on screen, the report layout that prints
// it, and the picture dialog of each of its slots (slot N is entry N-1).
// The page's geometry itself comes from the layout description of the same
// name in data/layouts, which the printed layout is built from.

#include "pictures/dialogsettings.h"

#include <QString>
#include <vector>

namespace orl::annual {

struct LayoutCode {
    QString code;                 // "A1"
    QString thumbnail;            // relative to the working folder
    int pane;                     // the thumbnails' pane on the Layouts tab, 1 or 2
    int page;                     // the designer's layout page, from 1
    QString printedLayout;        // the report layout (preview) of the code
    std::vector<pictures::PictureDialogKind> slotDialogs;

    int slotCount() const { return int(slotDialogs.size()); }
};

// The ten codes of the one-page annual calendar, "A1" to "A6", "B1" to "B4".
const std::vector<LayoutCode>& annualLayouts();
// The six codes of a CD-case month card, "A1" to "A6".
const std::vector<LayoutCode>& cdcaseLayouts();

// The entry of `code` (compared exactly), or nullptr for a code not listed.
const LayoutCode* findLayout(const std::vector<LayoutCode>& codes, const QString& code);

}  // namespace orl::annual
