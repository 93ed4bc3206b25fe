#pragma once
// The start-month lists always show and store the English month names,
// whatever names the month-name settings hold: other screens read the stored
// name back as an English month.

#include <QString>
#include <QStringList>

namespace orl::shell {

inline const QStringList& englishMonthNames()
{
    static const QStringList names{"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};
    return names;
}

// The name of month 1..12; empty for any other number.
inline QString englishMonthName(int month)
{
    return month >= 1 && month <= 12 ? englishMonthNames().at(month - 1) : QString();
}

}  // namespace orl::shell
