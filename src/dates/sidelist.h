#pragma once
// The day-text editor's list beside the grid: the month's holidays, then
// the entries of every ticked date set, each as one line "MM/DD text".

#include <QString>

namespace orl::tables {
class Session;
}

namespace orl::dates {

// Entries count only when dated in `year` and `month`, in stored order.
QString holidayAndDateSetList(tables::Session& tables, int year, int month);

}  // namespace orl::dates
