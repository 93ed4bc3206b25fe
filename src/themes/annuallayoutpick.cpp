/*
 * Serves a fixed list of layout thumbnails and runs a pick on the designer, where the code must be
 * set first because saving and repainting depend on it.
 */
#include "themes/annuallayoutpick.h"

namespace orl::themes {

const std::array<LayoutThumbnail, 3>& imprintPageThumbnails()
{
    static const std::array<LayoutThumbnail, 3> thumbnails{{
        {"walllayout10", "B4", 10},
        {"walllayout7", "B1", 7},
        {"walllayout8", "B2", 8},
    }};
    return thumbnails;
}

void pickAnnualLayout(AnnualLayoutHost& designer, const QString& code)
{
    designer.setStylepick(code);
    designer.saveit();
    designer.displayappropriatemonth();
    designer.designitpage1();
    designer.selectphototext();
}

}  // namespace orl::themes
