#pragma once
// The date editor's month page: 38 cells, each a day-number box and a
// day-text box that edits the project's stored text of that day.

#include "calendar/monthcontext.h"

#include <QString>
#include <QVariant>

namespace orl::calendar {

// What the routines need of the screen that shows the page.
class MonthPageHost {
public:
    virtual ~MonthPageHost() = default;

    // The day-number box of `cell` shows a day number or the one-blank text.
    virtual void showDayNumber(int cell, const QVariant& number) = 0;
    // Binds the day-text box of `cell` to that field of the current `cdata`
    // row ("da1" ... "da31"); an empty field name binds it to nothing.
    virtual void bindDayText(int cell, const QString& field) = 0;
    virtual void setDayTextVisible(int cell, bool visible) = 0;
    // The screen's own holiday loader.
    virtual void loadholidays() = 0;
    virtual void refresh() = 0;
};

// Every day-number box blank and every day-text box bound to nothing.
void clearthecal(MonthPageHost& page);
// Hides the day-text boxes of cells 1 to 7 and 31 to 38, the cells a month
// can leave without a day.
void clearedits(MonthPageHost& page);
// Shows the picked month of `startyear`: day numbers, day-text boxes bound
// to the current `cdata` row and made visible; sets `startday`, `endday`
// and `smonth`; then runs the page's holiday loader. Cells outside the
// month are left as they are, so a host changing months clears first. A
// month outside 1 to 12 shows nothing.
void paintcal(MonthContext& ctx, MonthPageHost& page);

}  // namespace orl::calendar
