#pragma once
// The layouts a card or a poster is made on, looked up by their codes: each
// code's number (which names its report layout), orientation, preview page,
// gallery place and thumbnail picture, and each product's paper.

#include <QSize>
#include <QString>
#include <vector>

namespace orl::reports {
struct RuleSet;
}

namespace orl::card {

struct ProductLayout {
    QString code;          // "A1"
    int number = 0;        // the place in catalogue order, from 1
    bool portrait = false;
    int page = 0;          // the preview page in the frame of its orientation, from 1
    int galleryTab = 0;    // the gallery's tab, from 1
    int frame = 0;         // the highlight frame on that tab, from 1
    QString thumbnail;     // images\<name>.gif
    QString thumbnailName; // the gallery's picture control on its tab
    QString frameName;     // the highlight frame beside it
    QString reportLayout;  // card<number>, poster<number>
};

struct Product {
    QString name;                  // "card", "poster"
    QString table;                 // the project row's table
    QSize landscapePaper;          // units, width by height
    int reportLevel = 0;           // the report engine level its runs set
    std::vector<ProductLayout> layouts;
    const reports::RuleSet& (*rules)();

    // The code's layout: the first two characters of `code`, letter case
    // counting; nullptr for any other text.
    const ProductLayout* find(const QString& code) const;
    // The code's layout, the first (A1) for a blank or unknown code.
    const ProductLayout& layoutOrFirst(const QString& code) const;
    QSize paper(const ProductLayout& layout) const;
};

// A1 .. D3 landscape, E1 .. F4 portrait: 43 codes, numbers 1 .. 43.
const Product& cardProduct();
// A1 .. A4 landscape, A5 .. A7 portrait.
const Product& posterProduct();

}  // namespace orl::card
