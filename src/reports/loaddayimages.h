#pragma once
// A month's day pictures for the wall calendar's dates pages: the picture
// of each grid cell 1 to 37, as the day-picture row of the project and
// month names it. On the way a path whose file no longer exists is erased
// from the row for good.

#include "calendar/onebased.h"
#include "platform/report/screenvalues.h"

#include <QString>

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
}

namespace orl::reports {

constexpr int kDayPictureCells = 37;

// The screen values `dimg1` to `dimg37`: blank where a cell has no picture.
class DayPictures : public report::ScreenValues {
public:
    calendar::OneBased<QString, kDayPictureCells> dimg;

    // "dimg1" to "dimg37" (letter case ignored); invalid for any other name.
    QVariant screenValue(const QString& name, int index) const override;
};

// What becomes of a stored path whose file is missing: erased from the row
// (the preview), or only left out of the values with the row untouched (the
// order, which writes nothing to the table).
enum class MissingDayPictures { Erase, Keep };

// Loads the pictures of `month` (1 to 12) of the project `calname` from
// `cdayimages` in `session` into `pictures`. Every row of that project and
// month loses the paths whose files are missing (relative paths are taken
// from the working folder); the first such row gives the 37 values, and
// without one they are all blank. The host's view of `cdayimages` is left
// as it was.
void loaddayimages(tables::Session& session, const paths::Paths& paths, const QString& calname, int month,
                   DayPictures& pictures, MissingDayPictures missing = MissingDayPictures::Erase);

}  // namespace orl::reports
