/*
 * Builds the fixed catalogues of card and poster layouts and looks codes up in them. Page, tab,
 * highlight frame and file names are all worked out from a layout's running number, so its place
 * in the list decides the rest. Each product is built on the first call and the same object is
 * returned from then on, so pointers and references from the lookups stay valid while the program
 * runs.
 */
#include "card/productlayouts.h"

#include "platform/report/reportengine.h"
#include "reports/commoncode.h"

namespace orl::card {

namespace {

// The card gallery: tab 1 holds A1 .. B9, tab 2 C1 .. D3, tab 3 the
// portrait codes. Its pictures skip two numbers: E1 .. E3 show card32 ..
// card34, E4 .. F4 card36 .. card45.
std::vector<ProductLayout> cardLayouts()
{
    std::vector<ProductLayout> layouts;
    const char* const rows[] = {"A", "B", "C", "D", "E", "F"};
    // The codes in each row: 9 + 9 + 9 + 3 = 30 landscape, then 9 + 4 = 13 portrait. The limits 18
    // and 30 below rest on these counts and must change with them.
    const int digits[] = {9, 9, 9, 3, 9, 4};
    int number = 0;
    for (int r = 0; r < 6; ++r) {
        for (int d = 1; d <= digits[r]; ++d) {
            ProductLayout l;
            l.code = QString::fromLatin1(rows[r]) + QString::number(d);
            l.number = ++number;
            l.portrait = number > 30;
            // C1 is number 19: landscape page 19, tab 2, frame 1. E4 is number 34: portrait page
            // 4, tab 3, frame 4.
            l.page = l.portrait ? number - 30 : number;
            l.galleryTab = number <= 18 ? 1 : number <= 30 ? 2 : 3;
            l.frame = number <= 18 ? number : number <= 30 ? number - 18 : number - 30;
            const int picture = number <= 30 ? number : number <= 33 ? number + 1 : number + 2;
            l.thumbnail = QStringLiteral("images\\card%1.gif").arg(picture);
            l.reportLayout = QStringLiteral("card%1").arg(number);
            // On the portrait tab E1 has picture 14 and frame 0, the others follow from 1.
            const int control = l.galleryTab == 3 ? l.frame - 1 : l.frame;
            // E1 becomes Image14 with Shape0, and F4, frame 13, becomes Image12 with Shape12.
            // Names repeat between tabs: B5 on tab 1 is Image14 too.
            l.thumbnailName = QStringLiteral("Image%1").arg(control == 0 ? 14 : control);
            l.frameName = QStringLiteral("Shape%1").arg(control);
            layouts.push_back(l);
        }
    }
    return layouts;
}

std::vector<ProductLayout> posterLayouts()
{
    std::vector<ProductLayout> layouts;
    for (int n = 1; n <= 7; ++n) {
        ProductLayout l;
        l.code = QStringLiteral("A%1").arg(n);
        l.number = n;
        l.portrait = n > 4;
        // Pages start again at 1 for the portrait posters while the gallery frame runs on: A6 is
        // page 2 but frame 6.
        l.page = l.portrait ? n - 4 : n;
        l.galleryTab = 1;
        l.frame = n;
        l.thumbnail = QStringLiteral("images\\posterlayout%1.gif").arg(n);
        l.reportLayout = QStringLiteral("poster%1").arg(n);
        l.thumbnailName = QStringLiteral("Image%1").arg(n);
        l.frameName = QStringLiteral("Shape%1").arg(n);
        layouts.push_back(l);
    }
    return layouts;
}

}  // namespace

const ProductLayout* Product::find(const QString& code) const
{
    // Longer text matches by its start, so "B3x" finds B3; a single character finds nothing.
    const QString key = code.left(2);
    for (const ProductLayout& l : layouts)
        if (l.code == key)
            return &l;
    return nullptr;
}

const ProductLayout& Product::layoutOrFirst(const QString& code) const
{
    const ProductLayout* found = find(code);
    // `front` needs a list that is not empty. "b3" gives A1, not B3.
    return found ? *found : layouts.front();
}

QSize Product::paper(const ProductLayout& layout) const
{
    // Card E1 gets 50500 by 70500.
    return layout.portrait ? landscapePaper.transposed() : landscapePaper;
}

const Product& cardProduct()
{
    static const Product product{QStringLiteral("card"), QStringLiteral("ccard"), QSize(70500, 50500),
                                 report::ReportEngine::kCurrentLevel, cardLayouts(), &reports::cardRuleSet};
    return product;
}

const Product& posterProduct()
{
    static const Product product{QStringLiteral("poster"), QStringLiteral("pposter"), QSize(179000, 119000),
                                 report::ReportEngine::kCompatibleLevel, posterLayouts(), &reports::posterRuleSet};
    return product;
}

}  // namespace orl::card
