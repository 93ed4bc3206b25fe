#pragma once
// The values a calendar host screen holds for the calendar routines, under
// the names the routines and the layouts use, together with the host's open
// set of tables. The host owns it; the routines read and write it; a layout
// reads it as `SCREEN.name` and `SCREEN.name[n]`.

#include "calendar/onebased.h"
#include "calendar/yeargrids.h"
#include "platform/report/screenvalues.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace orl::tables {
class Session;
}

namespace orl::calendar {

constexpr int kDayRows = 37;  // rows of the holiday and date-set arrays

// Day-indexed entries: column 1 the date as month/day/year text, column 2
// the trimmed description; a single blank in both when the day has none.
using DayArray = OneBased2D<QString, kDayRows, 2>;
// Mini-calendar slots, week 1 to 6 by weekday 1 to 7.
using MiniCalendar = OneBased2D<QVariant, 6, 7>;
// Event marks, grid cell 1 to 38 by month 1 to 12.
using EventMarks = OneBased2D<bool, kGridCells, 12>;

class MonthContext : public report::ScreenValues {
public:
    // A context without tables serves the grid and day-number routines;
    // the routines that read tables need the host's open set.
    MonthContext();
    explicit MonthContext(tables::Session& tables);

    bool hasTables() const { return tables_ != nullptr; }
    // Throws std::logic_error when the context was made without tables.
    tables::Session& tables() const;

    // The project and the month being shown, printed or written.
    QString calname;
    int pickedmonthnumber = 0;
    QString pickedmonth;
    int startyear = 0;
    int startmonth = 0;
    int startday = 0;  // weekday of the picked month's 1st, Sunday = 1
    int endday = 0;    // the picked month's length minus one
    // The month handed from one routine to the next, as text.
    QString smonth;

    OneBased<QString, 12> amonth;  // the user's month names

    YearGrids grids;

    // Day numbers of the shown month and its mini-calendars; the host
    // starts them as empty texts.
    OneBased<QVariant, kGridCells> sday;
    MiniCalendar nextMonthDays;  // nmw<week>s<slot>
    MiniCalendar prevMonthDays;  // pmw<week>s<slot>
    QString snextmonth;
    QString sprevmonth;

    DayArray holidayarray;
    DayArray datesetarray;
    QString holidays;  // the month's holiday list text

    OneBased<QString, kGridCells> bigedit;  // joined day texts by day number

    EventMarks aHighLightit;
    int eventred = 0;
    int eventgreen = 0;
    int eventblue = 0;
    QString thisday;  // the day field being coloured: cell number as text
    int thismonth = 0;

    // Redraws the host screen; the grid fill calls it when set.
    std::function<void()> refresh;
    void redraw() const;

    // The value called `name`, letter case ignored; `index` is the n of
    // `name[n]` or -1. Arrays without an index give all their rows as a
    // list (a two-column row as a list of its two texts). An unknown name
    // or an index outside the array gives an invalid value.
    QVariant value(const QString& name, int index = -1) const;
    QVariant screenValue(const QString& name, int index) const override;

private:
    tables::Session* tables_ = nullptr;
};

}  // namespace orl::calendar
