#pragma once
// Steps shared by the grid merge and the CD-case event list.

#include "calendar/monthcontext.h"

namespace orl::tables {
class Table;
}

namespace orl::calendar {

// The project's print-buffer row of `phonenumbers`, made current and the
// table restricted to the project; nullptr when the project has none.
tables::Table* projectBufferRow(MonthContext& ctx);

// `startmonth`, `smonth`, `startday` and `endday` for the picked month.
void enterPickedMonth(MonthContext& ctx);

// `bigedit1`..`bigedit38`: a blank, then each present day text of the
// picked month of every ticked project, in stored row order, each followed
// by `separator`.
void gatherTickedDayTexts(MonthContext& ctx, const QString& separator);

// `printhol` of the program record.
bool printHolidays(MonthContext& ctx);

}  // namespace orl::calendar
