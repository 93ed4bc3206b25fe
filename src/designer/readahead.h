#pragma once
// The photos of the pages beside the one shown, read on worker threads once
// the shown page has its own, so that the next page switch finds its copies
// ready; they are kept while these are the pages beside.

#include "designer/picturecopies.h"

#include <QList>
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

// The photos of `pages` (page numbers of `rows`). `imageField` is the
// slots' field name before their number ("wl_img" for wl_img1 …
// wl_img<slotCount>).
void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths,
                    const QList<int>& pages, const SlotNeed& needOf);

}  // namespace orl::designer
