#include "book/spreads.h"

namespace orl::book {

Spread spreadOf(int page)
{
    Spread s;
    s.page = page;
    const bool right = isRightHand(page);
    if (page > kCover && page < kLastPage)
        s.partner = right ? page - 1 : page + 1;
    s.leftArea = page != kCover;
    s.leftMarker = !right;
    s.rightMarker = right;
    s.rightCover = page == kLastPage;
    return s;
}

int guardTarget(int currentPage, bool rightSide)
{
    if (isRightHand(currentPage) == rightSide)
        return currentPage;
    // The cover has no left page and page 20 no right page: their areas
    // are hidden or covered, so they never send a click here.
    const int target = rightSide ? currentPage + 1 : currentPage - 1;
    return target >= kCover && target <= kLastPage ? target : currentPage;
}

}  // namespace orl::book
