#pragma once
// The rows a new project starts with, one function per kind. Each row is
// appended blank and then only the fields given are set, in the order the
// other screens expect to find them.

#include <QDate>
#include <QString>

namespace orl::tables {
class Session;
}

namespace orl::shell {

struct CardStyle;

// Page rows 0..13 with their month rows, then the print-buffer row. The rear
// cover's small calendar shows the year after `today`'s.
void writeWallCalendarRows(tables::Session& tables, const QString& name, int startMonth,
                           int startYear, const QDate& today);
void writeAnnualCalendarRows(tables::Session& tables, const QString& name, int year);
// Month rows 1..12, then the print-buffer row.
void writeCdCaseCalendarRows(tables::Session& tables, const QString& name, int startMonth,
                             int startYear);
void writeCardRow(tables::Session& tables, const QString& name, const CardStyle& style);
// Page rows 0..20, all with `theme`.
void writeBookRows(tables::Session& tables, const QString& name, const QString& theme);
void writePosterRow(tables::Session& tables, const QString& name);

}  // namespace orl::shell
