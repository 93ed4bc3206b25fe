#pragma once
// The English month names, the one list of them. They are fixed words,
// whatever names the month-name settings hold: calendars store their start
// month in them, and the order files' names are made of them.

#include <QString>
#include <QStringList>

namespace orl::tables {

// "January" ... "December".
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

}  // namespace orl::tables
