#pragma once
// The restyling of a calendar report layout from the printed page's theme,
// run on the layout before every run. Each screen that prints calendar
// pages runs one of four rule sets; they share the common rules and differ
// in their caption and corner-text rules.
//
//     LayoutRewrite rewrite(session, layoutFilePath(sources, "walldates1"), "thereport");
//     commoncode(session, rewrite.table(), wallRuleSet());
//     rewrite.commit();
//
// Objects are recognised by kind and by the upper-cased start of their
// expression: a key matches every expression that begins with it.

#include "reports/stylerules.h"

namespace orl::tables {
class Session;
class Table;
}

namespace orl::reports {

// The word with which layout expressions reach the running screen's values.
inline const QString kScreenReference = QStringLiteral("SCREEN");

// The month-and-year heading the calendar layouts print, as the styling
// recognises it (upper case).
inline const QString kMonthYearHeading =
    QStringLiteral("TRIM(SCREEN.PICKEDMONTH)+\" \"+TRIM(STR(SCREEN.STARTYEAR))");

// The wall preview screen's: wall caption and corner texts.
const RuleSet& wallRuleSet();
// The order screen's: every caption, and the corner texts.
const RuleSet& orderRuleSet();
// The CD-case preview screen's month pages: CD-case caption.
const RuleSet& cdCaseRuleSet();
// The annual preview's and the back cover's small calendar: annual caption.
const RuleSet& annualRuleSet();

// The photo book's pages: every plain field takes the book text, every
// rectangle the page background, message rectangles and picture borders
// their own fills with a thin black outline.
const RuleSet& bookRuleSet();

// The card designer's: title, message, every rectangle, the message box
// (comment "MESSAGEBOX") and the picture borders (role 9).
const RuleSet& cardRuleSet();
// The poster designer's: every field in the poster text style, every
// rectangle and the picture borders.
const RuleSet& posterRuleSet();

// The shapes the photo products (card, poster, book) style alike, in the
// order their sets try them: every rectangle takes the page background and
// the theme's outline, then the message box (comment "MESSAGEBOX") and the
// picture borders (role 9) their own fills with a black outline of width 1.
namespace productrules {
ShapeRule everyRectangle();
ShapeRule messageBox();
ShapeRule pictureBorder();
}  // namespace productrules

// The building blocks of the calendar sets, for the products that compose
// their own.
namespace calendarrules {
// Year, month names, weekday header, day numbers (fields, the month grids
// and the labels that begin with "1") and day texts.
std::vector<Rule> dateTexts();
// Header bar, lines, page border, dates background and picture borders.
std::vector<Rule> shapes();
// A caption field: `CWALLIMAGES.WL_CAPTION` and the like.
Rule caption(const QString& key);
// The three kinds of imprint line.
std::vector<Rule> imprintLines();
// The wall page's four corner texts, styled from the page row.
Rule cornerTexts();
}  // namespace calendarrules

// Restyles the layout open in `layout` from the current row of `csettings`
// and, for the corner texts, of `cwallimages` in `session`. Without a
// current theme row the theme's rules change nothing, so the layout keeps
// its stored styling.
void commoncode(tables::Session& session, tables::Table& layout, const RuleSet& rules);

// Opens the layout file `<sourcesDir>/<name>.lay` through `session`,
// restyles it as above and puts it back in one step; a file that already
// holds that styling is left as it is, unwritten. Throws
// report::LayoutError, with the file unchanged, when it is missing or
// cannot be written.
void restyleLayout(tables::Session& session, const QString& sourcesDir, const QString& name,
                   const RuleSet& rules);

}  // namespace orl::reports
