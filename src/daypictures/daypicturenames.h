#pragma once
// The file a day cell's picture is saved under:
// ProjectImages\<project>_<MM>DayImage<NN>.jpg, named by month and grid cell,
// never by date, so the picture stays in its cell when the year changes.

#include <QString>

namespace orl::daypictures {

inline constexpr int kPictureCells = 37;  // grid cell 38 never holds a picture

// The month written right-aligned in two characters, "01" to "09" padded
// with a zero.
QString monthPart(int month);
QString dayPictureTarget(const QString& project, int month, int cell);

}  // namespace orl::daypictures
