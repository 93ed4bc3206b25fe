#pragma once
// Calendar arithmetic of the proleptic Gregorian calendar, for any year
// (year 0 and negative years included), so a month grid can always be
// computed and never fails.

#include "platform/tables/englishmonths.h"

#include <QString>

namespace orl::calendar {

// 1 to 12.
inline bool isCalendarMonth(int month) { return month >= 1 && month <= 12; }

bool isLeapYear(int year);
// 28 to 31; 0 when the month is not 1 to 12.
int daysInMonth(int year, int month);
// Weekday of the 1st of the month, Sunday = 1 ... Saturday = 7; 0 when the
// month is not 1 to 12.
int weekdayOfFirst(int year, int month);

// "January" ... "December"; empty outside 1 to 12. These are fixed texts,
// independent of the user's month names.
using tables::englishMonthName;
// 1 to 12 for an English month name (blanks and letter case ignored), else 0.
using tables::monthNumberOfEnglishName;

// The year in which calendar month `month` of a calendar that starts in
// `startMonth` of `startYear` lies: the months before the start month belong
// to the following year.
int yearOfCalendarMonth(int month, int startMonth, int startYear);

}  // namespace orl::calendar
