#include "designer/readahead.h"

#include "designer/pagerows.h"
#include "designer/picturecopies.h"
#include "platform/paths/paths.h"
#include "platform/tables/table.h"

#include <QStringList>
#include <cstdlib>

namespace orl::designer {

void readPagesAhead(PageRows& rows, const QString& imageField, int slotCount, const paths::Paths& paths, int shownPage)
{
    const QString pageField = rows.names().pageField;
    if (pageField.isEmpty())
        return;
    QStringList files;
    rows.forEach([&](tables::Table& row) {
        if (std::abs(row.integer(pageField) - shownPage) != 1)
            return;
        for (int slot = 1; slot <= slotCount; ++slot)
            if (const auto file = paths.resolve(row.trimmed(imageField + QString::number(slot))))
                files << *file;
    });
    readAheadInBackground(files);
}

}  // namespace orl::designer
