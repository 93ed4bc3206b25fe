#pragma once
// What the wall and CD-case calendars' upload screens share: the look of a
// calendar sent month by month (the long wait notice, markers Shape1 to
// Shape12 for January to December, the finish marker Shape17), their opening
// values, and month files named by the rotation letter from the start month.

#include "order/uploadscreen.h"

namespace orl::order {

// Start month, include-all flag (kept, not read), project name, order number.
inline constexpr OrderValues kMonthsCalendarValues{.project = 2, .orderNumber = 3, .startMonth = 0};

// The marker of calendar month 1..12.
QString monthMarker(int month);

// The shared look with the month markers; each screen adds its own markers
// around them and the steps its files mark.
UploadLook monthsCalendarLook(const QString& caption, const QString& progressStrip);

}  // namespace orl::order
