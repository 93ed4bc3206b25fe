#pragma once
// Text rules shared by the merge, the event list and the event marks.

#include "platform/tables/text.h"

#include <QString>

namespace orl::calendar {

// A day text counts when its first character sorts above the blank: an
// empty text, or one beginning with a blank, a tab or a line break, is absent.
inline bool dayTextPresent(const QString& text)
{
    return !text.isEmpty() && text.front() > QChar(u' ');
}

// Leading and trailing blanks removed, and only blanks: the line breaks
// that end a joined day text must stay. The table engine's own rule.
using tables::trimBlanks;

// The name of the d-th day-text field, "da1" to "da38".
inline QString dayField(int day) { return QStringLiteral("da%1").arg(day); }
// The name of the c-th print-buffer field, "sedit1" to "sedit38".
inline QString bufferField(int cell) { return QStringLiteral("sedit%1").arg(cell); }

}  // namespace orl::calendar
