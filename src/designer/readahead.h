#pragma once
// The photos of the pages either side of the one shown, read on worker
// threads behind the shown page's own, so that the next page switch finds
// its copies ready.

#include "designer/picturecopies.h"

#include <QString>
#include <functional>

namespace orl::paths {
class Paths;
}

namespace orl::tables {
class Table;
}

namespace orl::designer {

class PageRows;

// What the slot that shows picture `slot` of `row` asks of its copy; an
// empty box when no slot shows it.
using SlotNeed = std::function<CopyNeed(const tables::Table& row, int slot)>;

// `imageField` is the slots' field name before their number ("wl_img"
// for wl_img1 … wl_img<slotCount>). Without `needOf` each copy is read for
// the largest slot.
void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths, int shownPage,
                    const SlotNeed& needOf = {});

}  // namespace orl::designer
