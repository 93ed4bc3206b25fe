#pragma once
// The photos of the pages either side of the one shown, read on worker
// threads behind the shown page's own, so that the next page switch finds
// its copies ready.

#include <QString>

namespace orl::paths {
class Paths;
}

namespace orl::designer {

class PageRows;

// `imageField` is the slots' field name before their number ("wl_img"
// for wl_img1 … wl_img<slotCount>).
void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths, int shownPage);

}  // namespace orl::designer
