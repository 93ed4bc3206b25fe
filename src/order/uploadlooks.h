#pragma once
// The looks the upload screens share by the kind of upload. The wall and
// CD-case calendars are sent month by month: the long wait notice, markers
// Shape1 to Shape12 for January to December, the finish marker Shape17, the
// same opening values, and month files named by the rotation letter from the
// start month. The annual calendar, the card and the poster send one file:
// the short wait notice, the GIF picture and the finish marker Shape1.

#include "order/uploadscreen.h"

namespace orl::order {

// Start month, include-all flag (kept, not read), project name, order number.
inline constexpr OrderValues kMonthsCalendarValues{.project = 2, .orderNumber = 3, .startMonth = 0};

// The marker of calendar month 1..12.
QString monthMarker(int month);

// The shared look with the month markers; each screen adds its own markers
// around them and the steps its files mark.
UploadLook monthsCalendarLook(const QString& caption, const QString& progressStrip);

// The shared look of a screen that sends one file.
UploadLook oneFileLook(const QString& caption, const QString& title, const QString& thankYouFirstSentence,
                       paths::Site site);

}  // namespace orl::order
