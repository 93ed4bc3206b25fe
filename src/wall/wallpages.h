#pragma once
// The fourteen pages of a wall calendar as the designer knows them: page 0
// the front cover, 1 to 12 January to December, 13 the rear cover; their
// tabs and names, and which page-row fields each kind loads and stores.

#include "designer/workingcopy.h"

#include <QString>

namespace orl::wall {

inline constexpr int kCover = 0;
inline constexpr int kRearCover = 13;
inline constexpr int kPages = 14;

// "Cov", "Jan" .. "Dec", "Back".
QString tabCaption(int page);
// "Cover", "January" .. "December" (the sample's page name); "" for 13.
QString pageName(int page);

// What `savepics` writes into the row of `page`: the cover and the months
// their pictures, imprint picture, layout code, theme and caption; the rear
// cover its one picture and its theme, so no slot of another page reaches it.
designer::FieldSet storedFields(int page);
// What a page tab loads from the row of the page it shows.
designer::FieldSet shownFields(int page);

}  // namespace orl::wall
