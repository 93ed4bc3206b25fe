#pragma once
// The book shown as spreads: an even page on the left with the odd page
// after it on the right, the cover (page 1) alone on the right and page 20
// alone on the left. Pages with an odd number are right-hand pages.

#include <QList>

namespace orl::book {

inline constexpr int kCover = 1;
inline constexpr int kLastPage = 20;

inline bool isRightHand(int page) { return page % 2 != 0; }

// What the screen shows while `page` (1..20) is the current page.
struct Spread {
    int page = 0;
    int partner = 0;            // the other page of the spread, 0 for none
    bool leftArea = false;      // the left page area, its shadow and its background
    bool leftMarker = false;    // behind the left page: the current page is on the left
    bool rightMarker = false;
    bool rightCover = false;    // the blank shape over the right page area
};

Spread spreadOf(int page);
// The pages of the spreads before and after the one `page` is on.
QList<int> pagesBeside(int page);

// The page a click on the other side's area makes current: the current
// page's partner, or the current page itself when the click is on its side
// (or the other side has no page).
int guardTarget(int currentPage, bool rightSide);

}  // namespace orl::book
