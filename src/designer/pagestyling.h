#pragma once
// A designer page drawn in the theme it prints in: the page's layout styled
// by the rule set of its printed layout from a theme row, as that row stands
// now (the page may be drawn later, when the row has moved on).

#include "designer/layoutpage.h"
#include "reports/stylerules.h"

namespace orl::tables {
class Table;
}

namespace orl::designer {

// Without a theme row (null or past its end) the page keeps the look its
// description gives it.
LayoutPage::Styling themeStyling(const report::LayoutDescription& description, const reports::RuleSet& rules,
                                 const tables::Table* theme);

}  // namespace orl::designer
