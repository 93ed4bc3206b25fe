/*
 * Holds two fixed tables with one row per layout code, and a linear search over them. The list
 * that ends each row names a picture dialog per slot, so its length is also the slot count. The
 * tables are const function statics, so a pointer found in them stays valid for callers that keep
 * it.
 */
#include "layoutcodes.h"

namespace orl::annual {

namespace {

using Kind = pictures::PictureDialogKind;
constexpr Kind L = Kind::editimagelookup;
constexpr Kind P = Kind::editimageportrait;
constexpr Kind CdL = Kind::editimagelookupcdcase;
constexpr Kind CdBig = Kind::editimagebigcdcase;

QString wallThumbnail(int n) { return QString("images\\walllayout%1.gif").arg(n); }

}  // namespace

const std::vector<LayoutCode>& annualLayouts()
{
    // The thumbnail number runs on across both panes: B1 is the seventh row, so it takes
    // walllayout7.gif, page 7 and annual7.
    static const std::vector<LayoutCode> codes{
        {"A1", wallThumbnail(1), 1, 1, "annual1", {L}},
        {"A2", wallThumbnail(2), 1, 2, "annual2", {L}},
        {"A3", wallThumbnail(3), 1, 3, "annual3", {P, L, L}},
        {"A4", wallThumbnail(4), 1, 4, "annual4", {P, L, L, L}},
        {"A5", wallThumbnail(5), 1, 5, "annual5", {L, L, L, L}},
        {"A6", wallThumbnail(6), 1, 6, "annual6", {L, L}},
        {"B1", wallThumbnail(7), 2, 7, "annual7", {L, L, L, L, L, L, L, L, L}},
        {"B2", wallThumbnail(8), 2, 8, "annual8", {P}},
        {"B3", wallThumbnail(9), 2, 9, "annual9", {P, P}},
        {"B4", wallThumbnail(10), 2, 10, "annual10", {L, L, L, L, L, L, L, L, L}},
    };
    return codes;
}

// Every row is on pane 1. In A3, slot 1 opens the portrait dialog and slots 2 and 3 the CD-case
// lookup.
const std::vector<LayoutCode>& cdcaseLayouts()
{
    // Layout A5 prints as cdcalendar5: cdcalendar4 is the back of the card.
    static const std::vector<LayoutCode> codes{
        {"A1", "images\\cdlayout.jpg", 1, 1, "cdcalendar", {CdL}},
        {"A2", "images\\cdlayout2.jpg", 1, 2, "cdcalendar1", {P, P}},
        {"A3", "images\\cdlayout3.jpg", 1, 3, "cdcalendar2", {P, CdL, CdL}},
        {"A4", "images\\cdlayout4.jpg", 1, 4, "cdcalendar3", {P, CdL, CdL}},
        {"A5", "images\\cdlayout5.jpg", 1, 5, "cdcalendar5", {CdBig}},
        {"A6", "images\\cdlayout6.jpg", 1, 6, "cdcalendar6", {P}},
    };
    return codes;
}

const LayoutCode* findLayout(const std::vector<LayoutCode>& codes, const QString& code)
{
    // The result points into the caller's vector and must not outlive it.
    for (const LayoutCode& c : codes)
        if (c.code == code)
            return &c;
    return nullptr;
}

}  // namespace orl::annual
