#pragma once
// The text comparisons of the program. Each call site names the one it needs;
// none of them is a silent default.

#include <QString>

namespace orl::tables {

// The program-wide plain equality: holds when `left` begins with `right`,
// trailing blanks of fixed-width fields included; an empty right matches all.
bool plainEquals(const QString& left, const QString& right);
// The plain test inside a query condition: the shorter text is the beginning of the longer.
bool queryEquals(const QString& a, const QString& b);
// Whole texts of equal length.
bool exactEquals(const QString& a, const QString& b);
// Project names and theme names: both trimmed, whole against whole, case significant.
bool sameName(const QString& a, const QString& b);
// Trimmed, letter case ignored (product kinds, file-name parts, duplicate names).
bool sameTextIgnoringCase(const QString& a, const QString& b);

}  // namespace orl::tables
