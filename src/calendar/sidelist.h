#pragma once
// The side list of the date editors: one line per holiday, then one per
// entry of a ticked date set, dated in the given month of the given year.

#include <QString>

namespace orl::tables {
class Session;
}

namespace orl::calendar {

// "MM/DD <description>" lines, each ended by a carriage return, holidays
// first, each group in table order; empty for a month outside 1 to 12.
QString monthSideList(tables::Session& tables, int year, int month);

}  // namespace orl::calendar
