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

// 1 to 12 for an English month name, blanks around it and letter case
// ignored ("march", " MARCH "); 0 for anything else. Every screen reads a
// stored start month through this one rule.
inline int monthNumberOfEnglishName(const QString& name)
{
    const QString wanted = name.trimmed();
    for (int month = 1; month <= 12; ++month)
        if (wanted.compare(englishMonthNames().at(month - 1), Qt::CaseInsensitive) == 0)
            return month;
    return 0;
}

}  // namespace orl::tables
