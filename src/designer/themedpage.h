#pragma once
// A designer page drawn from the current theme: its layout styled as it
// prints, on the theme's page background (its colour, its picture, or
// neither) and with the weekday bars shown or hidden as the theme says. A
// choice the theme leaves open keeps what the page showed before.

#include "designer/layoutpage.h"
#include "designer/pagestyling.h"
#include "preview/samplelook.h"
#include "reports/stylerules.h"

#include <optional>

namespace orl::tables {
class Table;
}

namespace orl::designer {

// What a page showed last, for the choices a theme leaves open.
struct ShownChoices {
    preview::PageBackground background = preview::PageBackground::Colour;
    bool weekdayBar = true;
};

// Draws `page` from the current row of `theme` (none: the page is left as
// it is), updating `shown`.
void drawInTheme(LayoutPage& page, const reports::RuleSet& rules, const tables::Table* theme,
                 ShownChoices& shown);

}  // namespace orl::designer
