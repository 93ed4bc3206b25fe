/*
 * Replaces the page's styling with one worked out from its own description, the rules and the
 * theme row.
 */
#include "designer/themedpage.h"

#include "platform/tables/table.h"

namespace orl::designer {

void drawInTheme(LayoutPage& page, const reports::RuleSet& rules, const tables::Table* theme)
{
    // Before the first row or past the last there is no current row to style from.
    if (!theme || theme->eof() || theme->bof())
        return;
    page.setStyling(themeStyling(page.description(), rules, theme));
}

}  // namespace orl::designer
