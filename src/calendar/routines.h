#pragma once
// The shared calendar routines. Each runs on a host's month context (its
// values and its open set of tables) and gives no result, so every preview,
// print, order and date-editor screen prints the same months.
//
// For each month page a host runs: the grids when the grid year changes
// (loaddays), loadholidays, loadcommondays, then replacethem for a grid
// page or replacethemcd for a CD-case back page. For an annual layout it
// runs loaddays, highlighteventdates and, per day field, checkhighlightarray.

#include "calendar/monthcontext.h"

#include <QDate>

namespace orl::tables {
class Table;
}

namespace orl::calendar {

// Fills the fourteen grids of `startyear` (with the December before and the
// January after) and redraws the host. Changes no other value.
void loaddays(MonthContext& ctx);
// The same fill, under the name the annual writers use.
void loaddaysannual(MonthContext& ctx);

// Copies the grid of the month in `smonth` into `sday1`..`sday38`, and the
// months before and after it into the mini-calendars with their English
// names. A `smonth` that is not a whole number 1 to 12 changes nothing.
void loadcommondays(MonthContext& ctx);

// `amonth` from the single row of `months`.
void loadmonths(MonthContext& ctx);
// The holidays and ticked date-set entries of `pickedmonthnumber` in
// `startyear`, by day, into `holidayarray`, `datesetarray` and the list text
// `holidays`; sets `smonth` to the picked month.
void loadholidays(MonthContext& ctx);
// One line of a month's list of dates: "MM/DD", a blank, the trimmed
// description and a carriage return.
QString dayListLine(const QDate& date, const QString& description);

// Merges the picked month's day texts of every ticked project, the ticked
// date-set texts and (when `packrat.printhol`) the holidays into the
// project's print-buffer row of `phonenumbers`, by grid cell. Leaves that
// row current and `phonenumbers` selected. A month outside 1 to 12 writes
// nothing.
void replacethem(MonthContext& ctx);
// The CD-case back page: the month's event lines packed from `sedit1` on.
void replacethemcd(MonthContext& ctx);

// Marks in `aHighLightit` every cell of `startyear` that carries a day text
// of the project or a ticked date-set entry. Never clears a mark. Leaves
// `cdata` restricted to the project, on its first row, and selected.
void highlighteventdates(MonthContext& ctx);
// Sets the pen colour of the layout's current row: the event colour when
// cell `thisday` of month `thismonth` is marked, otherwise the day-number
// colour of the current `csettings` row. Without a current theme row an
// unmarked field keeps its colour.
void checkhighlightarray(MonthContext& ctx, tables::Table& layout);

}  // namespace orl::calendar
