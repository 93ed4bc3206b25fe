/*
 * Finds a designer's row by its first member, not by position, so the table's order need not
 * follow the enum. The table is built on the first call and lives on, so the returned reference
 * stays valid.
 */
#include "themes/designertraits.h"

namespace orl::themes {

const DesignerTraits& traitsOf(Designer designer)
{
    static const QString apply = QStringLiteral("Apply Theme");
    static const QString allMonths = QStringLiteral("Apply Theme to All Months");
    // The values are positional: a new member of DesignerTraits needs its value at the same place
    // in each row.
    static const DesignerTraits traits[] = {
        {Designer::Annual, "cannualimages", "it_calname", "it_theme", apply, {}, {}, false, ThemeEditorKind::Calendar, true, false},
        {Designer::CdCase, "ccdcaseimages", "it_calname", "it_theme", apply, "Apply  All", allMonths, false,
         ThemeEditorKind::Calendar, true, false},
        {Designer::Wall, "cwallimages", "wl_calname", "wl_theme", apply, "Apply  All", allMonths, false, ThemeEditorKind::Calendar,
         true, false},
        {Designer::Card, "ccard", "it_calname", "it_theme", apply, {}, {}, false, ThemeEditorKind::Card, false, true},
        {Designer::Poster, "pposter", "it_calname", "it_theme", apply, {}, {}, false, ThemeEditorKind::Poster, false, true},
        {Designer::Book, "cbook", "it_calname", "it_theme", "Apply", "Apply To All", {}, true, ThemeEditorKind::Book, false, false},
    };
    for (const DesignerTraits& t : traits)
        if (t.designer == designer)
            return t;
    // A designer without a row gets the Annual one.
    return traits[0];
}

}  // namespace orl::themes
