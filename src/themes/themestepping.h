#pragma once
// "<" and ">" of the theme editors: the previous or next row of the caller's
// theme table, in its order and under its filter. At either end the current
// theme stays where it is, even when an edit has taken it out of the filter.

namespace orl::tables {
class Table;
}

namespace orl::themes {

enum class Step { Previous, Next };

// True when the table moved to another row.
bool stepTheme(tables::Table& themes, Step step);

}  // namespace orl::themes
