#pragma once
// Date texts, month/day/year both ways.

#include <QDate>
#include <QString>

namespace orl::tables {

// Reads m/d/yy or m/d/yyyy (separators / - .; no strict format test).
// Two-digit years roll over at 50: 00-49 are 2000-2049, 50-99 are 1950-1999.
// Returns a null date when the text is no date.
QDate parseDateText(const QString& text);

enum class YearDigits { Two, Four };
// mm/dd/yy or mm/dd/yyyy; a null date gives "  /  /  " of the matching width.
QString formatDateText(const QDate& date, YearDigits digits);

}  // namespace orl::tables
