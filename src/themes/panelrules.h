#pragma once
// What the theme panel does to the tables, apart from its screen: a theme
// name written into every page of a project, a theme's place in the list,
// and a deletion that leaves a neighbour current.

#include "platform/tables/table.h"

#include <QString>

namespace orl::themes {

// The pages of one project in a designer's product table.
struct ProjectPages {
    QString projectField;  // the project name's field, compared whole
    QString project;
    QString themeField;
    bool monthsOnly;  // only the rows of months 1 to 12 (`it_month`)
};

// Writes `name` into the theme field of every page row of the project; the
// table stays on the row it stood on.
void writeThemeToEveryPage(tables::Table& rows, const ProjectPages& pages, const QString& name);

// Counted from the first row in the table's order and filter: the place of
// the first theme whose trimmed name equals `name`, or 0 when none does.
int listPosition(tables::Table& themes, const QString& name);
// Makes current the theme at `position` (1 the first) of the listed order.
void goToPosition(tables::Table& themes, int position);

// Deletes the current theme and makes the next listed theme current, or the
// new last one when the deleted theme was the last.
void deleteAndStepOn(tables::Table& themes);

}  // namespace orl::themes
