/*
 * Marks the row, moves once, and restores the mark if the move ran past either end, so a failed
 * step changes nothing.
 */
#include "themes/themestepping.h"

#include "platform/tables/table.h"

namespace orl::themes {

bool stepTheme(tables::Table& themes, Step step)
{
    if (themes.eof() || themes.bof())
        return false;
    const tables::Table::Mark here = themes.mark();
    if (step == Step::Next)
        themes.next();
    else
        themes.previous();
    if (themes.eof() || themes.bof()) {
        themes.restore(here);
        return false;
    }
    return true;
}

}  // namespace orl::themes
