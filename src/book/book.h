#pragma once
// "Create a Photo Book": one photo book project of twenty pages, the first
// its cover, designed spread by spread. Opened modally by the launcher with
// the project name; gives nothing back.
//
// The current page's row of `cbook` is mirrored in the working copy while
// the user edits it; it is stored at every page change, by Save, before a
// preview, before Create PDF and the order buttons, on every activation and
// when the screen closes. The two page areas are one class, one instance a
// side.

#include "book/bookoutput.h"
#include "book/bookvalues.h"
#include "designer/designerscreen.h"
#include "shell/screenlinks.h"
#include "themes/themepanel.h"

#include <array>
#include <initializer_list>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QWidget;

namespace orl::designer {
class ThumbnailPicker;
}
namespace orl::tables {
class Table;
}

namespace orl::book {

class BookPageArea;

class book : public designer::DesignerScreen {
    Q_OBJECT
public:
    book(const ui::Context& context, const QVariantList& values, const shell::ScreenLinks& links,
         QWidget* parent = nullptr);
    ~book() override;

    const BookValues& values() const { return values_; }
    // xlayout, xtheme and ximage<K>location.
    QString xlayout() const { return workingCopy().stylepick; }
    QString xtheme() const { return themename_; }
    QString ximagelocation(int slot) const { return workingCopy().image(slot); }
    BookOutput& output() { return *output_; }
    themes::ThemePanel& themePanel() { return *themePanel_; }
    designer::ThumbnailPicker& gallery() { return *gallery_; }
    BookPageArea& area(Side side) { return side == Side::Left ? *left_ : *right_; }
    // A test shows preview pages somewhere else than in the preview window.
    void setPageShower(BookOutput::PageShower show);

    // The routines of the screen, as its controls run them.
    void loadpics();
    void savepics();
    void refreshcaptions();
    void swami();
    void pageChange(int page);      // a page tab's click; "Cov" is page 1
    void selectTab(int page);       // the user picks tab `page`
    void guard(Side side);          // the side guard of a page area
    void selectlayoutl();
    void selectlayoutr();
    void selectphototextl();
    void selectphototextr();
    void loadpicsl();
    void loadpicsr();
    void designleft() override;
    void designright() override;
    void redrawShownPages() override { pageChange(values_.xpage); }
    void pickLayout(const QString& code);  // a gallery thumbnail's click
    void pickPicture(Side side, int slot);
    void previewPage();
    void createPdf();
    void editFontsColors();
    void orderBook();
    void orderPosterBook();

    // ThemePanelHost
    int shownPage() const override { return values_.xpage; }
    QString firstPicturePath() const override { return workingCopy().image(1); }

protected:
    void refreshPage() override { swami(); }
    void storeWorkingCopy() override { savepics(); }

private:
    void buildControls();
    QWidget* buildSpread();
    QWidget* buildSidePanel();
    QWidget* buildButtons();
    void openTables();

    tables::Table& pages();
    tables::Table& themes();
    // Makes page `page`'s row current (none: past the end).
    bool locatePage(int page);
    // The page row's picture paths, layout code and theme into the working
    // copy; blank values when no row is current.
    void loadWorkingCopy();
    // Makes the theme whose trimmed name equals `name` current, over every
    // theme (none: past the end).
    bool locateTheme(const QString& name);
    void readSpreadsAhead(int page);
    void drawSide(int page);
    void showDecorations();
    void selectlayout(Side side);
    void selectphototext(Side side);
    void loadpicsOf(Side side);
    void design(Side side);
    void captionEdited(Side side, int box, const QString& stored);
    void order(const QString& product);
    // The file a stored path names, "" for none.
    QString fileOf(const QString& stored) const;
    // Runs one button's work; a broken layout or table is told in one
    // message instead of a half-done run without a word.
    void runAction(const std::function<void()>& work);

    shell::ScreenLinks links_;
    BookValues values_;
    bool loaded_ = false;  // the working copy holds a page
    std::unique_ptr<BookOutput> output_;

    QTabBar* tabs_ = nullptr;                 // Pageframe4
    BookPageArea* left_ = nullptr;            // Pageframe2
    BookPageArea* right_ = nullptr;
    QWidget* leftMarker_ = nullptr;           // Shape3
    QWidget* rightMarker_ = nullptr;          // Shape4
    QLabel* leftShadow_ = nullptr;            // Image12
    QWidget* leftPanel_ = nullptr;            // Shape1
    QLabel* leftPicture_ = nullptr;           // Image1
    QWidget* rightPanel_ = nullptr;           // Shape2
    QLabel* rightPicture_ = nullptr;          // Image2
    QWidget* rightCover_ = nullptr;           // Shape5
    QTabWidget* sidePanel_ = nullptr;
    designer::ThumbnailPicker* gallery_ = nullptr;
    themes::ThemePanel* themePanel_ = nullptr;
    QLineEdit* bookName_ = nullptr;
};

}  // namespace orl::book
