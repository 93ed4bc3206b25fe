#pragma once
// How the calendar routines reach the host's open tables.

#include <QString>
#include <functional>

namespace orl::tables {
class Session;
class Table;
}

namespace orl::calendar {

// The host's table of that alias, opened (shared) when the host has not
// opened it yet.
tables::Table& hostTable(tables::Session& session, const QString& alias);

// Visits every row of a table in stored order, whatever filter, order or
// current row the host holds on it: the table is read through a private
// alias that is closed again, so the host's view stays untouched.
void forEachStoredRow(tables::Session& session, const QString& table,
                      const std::function<void(const tables::Table&)>& visit);

// A text field's value without the blanks that pad it to the field width
// (they are storage, not text); a memo's text as stored.
QString storedText(const tables::Table& table, const QString& field);

// Makes the host's `table` rows of the project current: restricted to the
// rows whose `keyField` names the project (whole trimmed names) and on the
// first of them. Returns false when the project has no row there.
bool restrictToProject(tables::Table& table, const QString& keyField, const QString& project);

}  // namespace orl::calendar
