/*
 * These functions work through the table's own cursor: the page writer puts it back where it
 * stood, while the others leave it moved.
 */
#include "themes/panelrules.h"

#include "platform/tables/compare.h"

namespace orl::themes {

void writeThemeToEveryPage(tables::Table& rows, const ProjectPages& pages, const QString& name)
{
    const tables::Table::Mark shown = rows.mark();
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!tables::sameName(rows.text(pages.projectField), pages.project))
            continue;
        if (pages.monthsOnly && (rows.integer("it_month") < 1 || rows.integer("it_month") > 12))
            continue;
        rows.replace(pages.themeField, name);
    }
    rows.restore(shown);
}

// On a match the cursor rests on the found row; without one it has run past the end.
int listPosition(tables::Table& themes, const QString& name)
{
    int count = 0;
    for (themes.first(); !themes.eof(); themes.next()) {
        ++count;
        if (tables::sameName(themes.text("themename"), name))
            return count;
    }
    return 0;
}

void goToPosition(tables::Table& themes, int position)
{
    themes.first();
    // Position 3 steps two rows on from the first, position 1 steps none.
    themes.next(position - 1);
}

void deleteAndStepOn(tables::Table& themes)
{
    themes.markDeleted();
    themes.next();
    if (themes.eof())
        themes.last();
}

}  // namespace orl::themes
