/*
 * Compares texts by prefix or as a whole, trimming blanks only in the two name-like comparisons.
 */
#include "platform/tables/compare.h"

#include "platform/tables/text.h"

namespace orl::tables {

bool plainEquals(const QString& left, const QString& right)
{
    return left.startsWith(right);
}

bool queryEquals(const QString& a, const QString& b)
{
    // Order does not matter here: "ab" and "abc" match both ways, and an empty text matches
    // everything.
    return a.size() <= b.size() ? b.startsWith(a) : a.startsWith(b);
}

bool exactEquals(const QString& a, const QString& b)
{
    return a == b;
}

bool sameName(const QString& a, const QString& b)
{
    return trimBlanks(a) == trimBlanks(b);
}

bool sameTextIgnoringCase(const QString& a, const QString& b)
{
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

}  // namespace orl::tables
