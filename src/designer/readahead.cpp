#include "designer/readahead.h"

#include "designer/pagerows.h"
#include "designer/picturecopies.h"
#include "platform/paths/paths.h"
#include "platform/tables/table.h"

#include <cstdlib>

namespace orl::designer {

void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths, int shownPage,
                    const SlotNeed& needOf)
{
    const QString pageField = rows.names().pageField;
    if (pageField.isEmpty())
        return;
    QList<CopyRequest> requests;
    rows.forEach([&](tables::Table& row) {
        if (std::abs(row.integer(pageField) - shownPage) != 1)
            return;
        for (int slot = 1; slot <= slotCount; ++slot) {
            const CopyNeed need = needOf ? needOf(row, slot) : kLargestSlot;
            if (need.box.isEmpty())
                continue;
            if (const auto file = paths.resolve(row.trimmed(imageField + QString::number(slot))))
                requests.push_back({*file, need});
        }
    });
    readAheadInBackground(requests);
}

}  // namespace orl::designer
