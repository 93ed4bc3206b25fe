#pragma once
// What a designer gives the theme panel on its "Themes" tab. The panel owns
// no data: it works on the designer's open tables (`csettings` in the order
// of its `themename` tag, the product table limited to the project's rows
// and standing on the shown page's row) and calls the designer's routines.

#include <QString>

namespace orl::ui {
class Screen;
}

namespace orl::themes {

// The six designers that carry the panel; they differ as designertraits.h says.
enum class Designer { Annual, CdCase, Wall, Card, Poster, Book };

class ThemePanelHost {
public:
    virtual ~ThemePanelHost() = default;

    // The designer screen: its tables and services; the editors open over it.
    virtual ui::Screen& designer() = 0;
    virtual QString projectName() const = 0;  // calname
    // The theme-name value: `themename`, in the book designer `xtheme`.
    virtual QString themeName() const = 0;
    virtual void setThemeName(const QString& name) = 0;
    // The shown page: `smonth` of the wall (0..13) and CD-case (1..12)
    // designers, `xpage` of the book designer.
    virtual int shownPage() const { return 0; }
    // The per-page theme value: `covtheme` (page 0; the annual, card and
    // poster designers' applied theme), `jantheme` .. `dectheme` (1..12),
    // `backcovtheme` (13).
    virtual void setPageTheme(int /*page*/, const QString& /*name*/) {}
    // `ximage1location`: the shown page's first picture.
    virtual QString firstPicturePath() const { return {}; }

    // The designer's routines the panel runs to repaint its preview.
    virtual void designitpage(int /*number 1..6*/) {}
    virtual void displayappropriatemonth() {}
    virtual void designleft() {}
    virtual void designright() {}
    // The CD-case designer reloads the shown month after Apply All.
    virtual void loadpics() {}
    // After Apply All: the designer draws every page it shows again, in the
    // theme the pages now have.
    virtual void redrawShownPages() {}
};

}  // namespace orl::themes
