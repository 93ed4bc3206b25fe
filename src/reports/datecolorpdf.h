#pragma once
// The event colouring of the one-page annual layouts: every day cell of the
// layout a page code names gets the event colour when its date carries an
// event, and the theme's day-number colour otherwise. It runs after the
// restyling and rewrites the layout file, which keeps the colours.

#include <QString>
#include <optional>

namespace orl::calendar {
class MonthContext;
}

namespace orl::reports {

// The annual layout a page code names ("1" annual2, "2" annual1, ... "a"
// annual8, "b" annualb, "c" annuala); none for any other code, blank
// included. Letter case counts: "A" is no page code.
std::optional<QString> annualLayoutOfPageCode(const QString& whichpage);

// The page code that names `layout` (annual1 "2", annual2 "1", ...; the
// first of the two for annuala), so a run colours the layout it prints;
// none for a layout no page code names (annual10).
std::optional<QString> pageCodeOfAnnualLayout(const QString& layout);

// A day cell: a field whose expression, in capitals, begins with the screen
// reference and one of the twelve annual month grids (jan, feb, march,
// april, may, june, july, aug, sep, oct, nov, dec), then "[", the cell
// number in one or two digits and "]".
struct DayCell {
    int month = 0;
    QString cell;  // the one or two characters of the cell number
};
std::optional<DayCell> dayCellOf(int objtype, const QString& expr);

// Colours the day cells of the layout `whichpage` names, in the working
// folder `sourcesDir`, opened as `TheReport` in the month context's tables,
// from its event marks, event colour and the current theme row; sets
// `thisday` and `thismonth` on the way and leaves `days` selected. A page
// code that names no layout changes nothing, the current table included.
// Throws report::LayoutError, with the file unchanged, when the named
// layout is missing or cannot be written.
void datecolorpdf(calendar::MonthContext& ctx, const QString& whichpage, const QString& sourcesDir);

}  // namespace orl::reports
