/*
 * Turns two-character layout codes into layout names and paper sizes. Card, poster and book codes
 * pass through codeParts, whose letter place and digit are combined into a running number that is
 * cut off at the end of the product's list. Wall codes go through the preview's own lookup and get
 * the order prefix.
 */
#include "order/ordertables.h"

#include "preview/pagenames.h"

namespace orl::order {

namespace {

// A letter and a digit: the letter's place from `first` and the digit, or none.
std::optional<std::pair<int, int>> codeParts(const QString& code, QChar first, QChar last, int maxDigit)
{
    // " b3 " is read as B3, which with `first` A gives {1, 3}: letters count from 0, digits from
    // 1.
    const QString c = code.trimmed().toUpper();
    // The length is tested first, so both characters exist when they are compared.
    if (c.size() != 2 || c[0] < first || c[0] > last || c[1] < u'1' || c[1] > QChar(u'0' + maxDigit))
        return std::nullopt;
    return std::make_pair(c[0].unicode() - first.unicode(), c[1].unicode() - u'0');
}

}  // namespace

QString orderTwin(const QString& previewLayout) { return QStringLiteral("p") + previewLayout; }

QString wallOrderPhotoLayout(const QString& layoutCode) { return orderTwin(preview::wallPhotoLayout(layoutCode)); }

std::optional<ProductLayout> cardLayout(const QString& layoutCode)
{
    // A1..D3 landscape (card1..card30), E1..F4 portrait (card31..card43).
    if (const auto p = codeParts(layoutCode, u'A', u'D', 9)) {
        // Nine codes to a letter: B3 is 9 * 1 + 3 = 12 and D3 is 30. D4 would be 31, which belongs
        // to E1, so it is refused.
        const int number = 9 * p->first + p->second;
        if (number <= 30)
            return ProductLayout{QStringLiteral("card%1").arg(number), kCardLandscapePaper};
        return std::nullopt;
    }
    if (const auto p = codeParts(layoutCode, u'E', u'F', 9)) {
        // The count goes on from 30: E1 is 31, F4 is 30 + 9 + 4 = 43, and F5 gives 44 and so no
        // layout.
        const int number = 30 + 9 * p->first + p->second;
        if (number <= 43)
            return ProductLayout{QStringLiteral("card%1").arg(number), kCardPortraitPaper};
    }
    return std::nullopt;
}

std::optional<ProductLayout> posterLayout(const QString& layoutCode)
{
    const auto p = codeParts(layoutCode, u'A', u'A', 7);
    if (!p)
        return std::nullopt;
    // A1 to A4 are landscape, A5 to A7 portrait.
    return ProductLayout{QStringLiteral("poster%1").arg(p->second),
                         p->second <= 4 ? kPosterLandscapePaper : kPosterPortraitPaper};
}

std::optional<ProductLayout> bookLayout(const QString& layoutCode)
{
    const auto p = codeParts(layoutCode, u'A', u'E', 7);
    if (!p)
        return std::nullopt;
    // Seven codes to a letter: B1 is 8, E4 is 7 * 4 + 4 = 32, and E5 is refused.
    const int number = 7 * p->first + p->second;
    if (number > 32)
        return std::nullopt;
    return ProductLayout{QStringLiteral("book%1").arg(number), kBookPaper};
}

}  // namespace orl::order
