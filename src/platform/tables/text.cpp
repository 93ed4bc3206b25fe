/*
 * Strips blanks from the ends of a string; text made up only of blanks becomes empty, and blanks
 * between words stay.
 */
#include "platform/tables/text.h"

namespace orl::tables {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString trimTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

}  // namespace orl::tables
