#include "calendar/gregorian.h"

#include <array>

namespace orl::calendar {

namespace {

// Floor division and modulo, so negative years behave like positive ones.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int floorMod(long long a, int b) { return int(a - floorDiv(a, b) * b); }

}  // namespace

bool isLeapYear(int year)
{
    return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0);
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!isCalendarMonth(month))
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return kLengths[month - 1];
}

int weekdayOfFirst(int year, int month)
{
    if (!isCalendarMonth(month))
        return 0;
    // Sakamoto's method, with January and February counted in the year before.
    static constexpr std::array<int, 12> kOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    long long y = year;
    if (month < 3)
        --y;
    const long long days = y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + kOffsets[month - 1] + 1;
    return floorMod(days, 7) + 1;  // 0 = Sunday in the method
}

int yearOfCalendarMonth(int month, int startMonth, int startYear)
{
    return month < startMonth ? startYear + 1 : startYear;
}

}  // namespace orl::calendar
