/*
 * Maps page numbers to captions, names and field sets, singling out the two covers and leaving the
 * rest to the month names.
 */
#include "wall/wallpages.h"

#include "platform/tables/englishmonths.h"

namespace orl::wall {

QString tabCaption(int page)
{
    if (page == kCover)
        return QStringLiteral("Cov");
    if (page == kRearCover)
        return QStringLiteral("Back");
    return tables::englishMonthName(page).left(3);
}

QString pageName(int page)
{
    if (page == kCover)
        return QStringLiteral("Cover");
    if (page == kRearCover)
        return {};
    return tables::englishMonthName(page);
}

designer::FieldSet storedFields(int page)
{
    if (page == kRearCover)
        return {1, false, false, false, true};
    return {};
}

// Loading and storing share one set, so a page never stores a field it did not load.
designer::FieldSet shownFields(int page) { return storedFields(page); }

}  // namespace orl::wall
