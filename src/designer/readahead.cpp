/*
 * Gathers a copy request for each photo that a slot of the given pages shows, and passes them on
 * in one call, which replaces the earlier read-ahead even when the list is empty.
 */
#include "designer/readahead.h"

#include "designer/pagerows.h"
#include "designer/picturecopies.h"
#include "platform/paths/paths.h"
#include "platform/tables/table.h"

namespace orl::designer {

void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths,
                    const QList<int>& pages, const SlotNeed& needOf)
{
    const QString pageField = rows.names().pageField;
    if (pageField.isEmpty())
        return;
    QList<CopyRequest> requests;
    rows.forEach([&](tables::Table& row) {
        if (!pages.contains(row.integer(pageField)))
            return;
        for (int slot = 1; slot <= slotCount; ++slot) {
            const CopyNeed need = needOf(row, slot);
            if (need.box.isEmpty())
                continue;
            // For slot 3, "wl_img" becomes the field wl_img3; a path that does not resolve is left
            // out.
            if (const auto file = paths.resolve(row.trimmed(imageField + QString::number(slot))))
                requests.push_back({*file, need});
        }
    });
    readAheadInBackground(requests);
}

}  // namespace orl::designer
