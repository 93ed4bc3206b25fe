#include "book/spreads.h"

#include <algorithm>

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

QList<int> pagesBeside(int page)
{
    const Spread shown = spreadOf(page);
    const int first = shown.partner ? std::min(page, shown.partner) : page;
    const int last = std::max(page, shown.partner);
    QList<int> beside;
    for (int next : {first - 1, last + 1}) {
        if (next < kCover || next > kLastPage)
            continue;
        beside << next;
        if (const int partner = spreadOf(next).partner)
            beside << partner;
    }
    return beside;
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
