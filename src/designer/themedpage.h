#pragma once
// A designer page drawn from the current theme as its printed page is: its
// layout styled by the print's own rule set from the theme row, and nothing
// beside it, so the page shows the grounds, bars, mats and texts the print
// shows.

#include "designer/layoutpage.h"
#include "designer/pagestyling.h"
#include "reports/stylerules.h"

namespace orl::tables {
class Table;
}

namespace orl::designer {

// Draws `page` from the current row of `theme` (none: the page is left as
// it is).
void drawInTheme(LayoutPage& page, const reports::RuleSet& rules, const tables::Table* theme);

}  // namespace orl::designer
