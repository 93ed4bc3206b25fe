#pragma once
// Three of the annual designer's layout thumbnails (the second layouts page),
// and what a click on any layout thumbnail runs on the designer.

#include <QString>
#include <array>

namespace orl::themes {

struct LayoutThumbnail {
    const char* picture;  // the thumbnail's picture
    const char* code;     // the layout code it picks
    int previewPage;      // the designer's preview page of that layout
};

// walllayout10 "B4", walllayout7 "B1", walllayout8 "B2".
const std::array<LayoutThumbnail, 3>& imprintPageThumbnails();

class AnnualLayoutHost {
public:
    virtual ~AnnualLayoutHost() = default;
    virtual void setStylepick(const QString& code) = 0;
    virtual void saveit() = 0;
    virtual void displayappropriatemonth() = 0;
    virtual void designitpage1() = 0;
    virtual void selectphototext() = 0;
};

// Sets the layout code, saves the project's row, shows and marks the layout's
// preview page, repaints it from the current theme and updates the hints of
// the empty picture slots, in that order.
void pickAnnualLayout(AnnualLayoutHost& designer, const QString& code);

}  // namespace orl::themes
