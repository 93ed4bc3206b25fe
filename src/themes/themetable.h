#pragma once
// The rules of the theme table `csettings`: lookup by name, a new theme with
// its defaults, the theme that can never be deleted, colours and option
// flags written into the current row, and the panel's filters.

#include "platform/tables/table.h"
#include "platform/ui/colour.h"
#include "themes/themefields.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace orl::tables {
class Session;
}

namespace orl::themes {

// The caller's theme table, or nullptr when it has none open.
tables::Table* themeTable(tables::Session& session);

// Makes current the first row, in the table's order and under its filter,
// whose trimmed name equals the trimmed `name` exactly (letter case counts).
// False, with no current row, when there is none. Callers keep the table in
// the order of its `themename` tag.
bool findTheme(tables::Table& themes, const QString& name);

// The values a new theme starts with; every field not named stays blank,
// 0 or false (the name, colour family, category and picture among them).
const std::vector<std::pair<QString, QVariant>>& newThemeDefaults();

// Appends a theme row with the defaults and makes it current; returns its
// record number.
int addTheme(tables::Table& themes);

// "Black Speckle", and any name that begins with those words, is kept.
bool isProtectedTheme(const QString& storedName);

ui::Rgb colourOf(const tables::Table& themes, const ColourFields& fields);
// A colour number (red + 256*green + 65536*blue) into the three fields.
void writeColour(tables::Table& themes, const ColourFields& fields, int colourNumber);
// False for what no picker answers with: a cancel (-1) or any number outside
// the 24-bit colours.
bool isColourNumber(int number);

// Writes 1 into the chosen flag and 0 into the others of its group.
void chooseOption(tables::Table& themes, const OptionGroup& group, int choice);
bool isChosen(const tables::Table& themes, const OptionGroup& group, int choice);

// The panel's filters. A colour family or category "begins with" its word,
// compared over the word's length with letter case counting; "All" lists the
// rows whose field is not blank.
tables::Table::Predicate colourFilter(const QString& word);
tables::Table::Predicate categoryFilter(const QString& word);

}  // namespace orl::themes
