#pragma once
// The writer settings of every order file and the layouts the order pages
// run, by product and layout code.

#include "order/orderrun.h"

#include <QString>
#include <optional>

namespace orl::order {

inline constexpr OrderPaper kWallCoverPaper{112900, 87900, 0};
inline constexpr OrderPaper kWallPhotoPaper{112900, 87900, 2};
inline constexpr OrderPaper kWallDatesPaper{112900, 87900, 0};
inline constexpr OrderPaper kWallBackPaper{112900, 87900, 2};
inline constexpr OrderPaper kAnnualPaper{110000, 170000, 2};
inline constexpr OrderPaper kCdPaper{47870, 55370, 2};
inline constexpr OrderPaper kCardLandscapePaper{70500, 50500, 2};
inline constexpr OrderPaper kCardPortraitPaper{50500, 70500, 2};
inline constexpr OrderPaper kBookPaper{0, 0, 2};
inline constexpr OrderPaper kPosterLandscapePaper{179000, 119000, 2};
inline constexpr OrderPaper kPosterPortraitPaper{119000, 179000, 2};

// The order version of a preview layout: "p" + its name.
QString orderTwin(const QString& previewLayout);

// The wall cover's and photo pages' order layout by `wl_style`
// (pwallcalendar1 for a code outside the eleven).
QString wallOrderPhotoLayout(const QString& layoutCode);

// A product page's layout by its code, with the paper it prints on; none
// for a code outside the product's list.
struct ProductLayout {
    QString layout;
    OrderPaper paper;
};
std::optional<ProductLayout> cardLayout(const QString& layoutCode);
std::optional<ProductLayout> posterLayout(const QString& layoutCode);
std::optional<ProductLayout> bookLayout(const QString& layoutCode);

}  // namespace orl::order
