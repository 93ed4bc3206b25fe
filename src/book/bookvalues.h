#pragma once
// What the book designer holds besides the shared working copy (picture
// paths, layout code and theme of the current page): the current page and
// the page of the last tab, and the captions of both pages of the spread.
// Each side keeps its own nine captions; a page row's captions are loaded
// into and stored from the side its page number gives (odd pages on the
// right), so the partner page's captions are shown and never stored.

#include <QString>
#include <array>

namespace orl::tables {
class Table;
}

namespace orl::book {

inline constexpr int kSlotsPerPage = 9;

enum class Side { Left, Right };
inline Side sideOf(int page) { return page % 2 != 0 ? Side::Right : Side::Left; }

using Captions = std::array<QString, kSlotsPerPage>;  // caption boxes 1..9 at 0..8

struct BookValues {
    int xpage = 0;
    int lastpagepicked = 0;
    Captions xlcaption;
    Captions xrcaption;
    bool changeitback = false;
    // Set by the order buttons, passed on to the approval screen.
    QString caltype, coverstyle, stylepick, backcoverstyle, sbackstyle;
    int smonth = 0;
    int startyear = 0;

    Captions& captions(Side side) { return side == Side::Left ? xlcaption : xrcaption; }
    const Captions& captions(Side side) const { return side == Side::Left ? xlcaption : xrcaption; }

    // The row's captions into the side of its page; a table past its end
    // gives blanks.
    void loadCaptions(const tables::Table& row, Side side);
    // The side of the row's own page number into its captions; nothing past
    // the end. A caption that is already stored is not written again.
    void storeCaptions(tables::Table& row) const;
};

}  // namespace orl::book
