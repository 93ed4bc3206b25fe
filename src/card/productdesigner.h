#pragma once
// What the card and the poster designer share, over src/designer: one
// project row, the layout pages of both orientations in front of the
// theme's background, the gallery and the theme panel on the side, the
// text boxes on the pages with their focus rule, the picture slots, Save,
// the project box and the output buttons. Each designer describes its
// product, its texts and its slots' dialogs and files.
//
// Pictures: a slot's path is recorded only when its dialog saved a picture,
// as the slot's pending path; every store (`saveit`: at each activation,
// layout pick, Save, close and before output) writes the pending paths that
// are not blank and the layout code into the row, so the picture saved last
// for a slot number is the one the row keeps.

#include "card/pageframe.h"
#include "card/productlayouts.h"
#include "designer/designerscreen.h"
#include "platform/report/layoutsource.h"
#include "platform/report/reportengine.h"
#include "preview/pageviewer.h"
#include "reports/stylerules.h"
#include "shell/screenlinks.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orl::designer {
class ThumbnailPicker;
}
namespace orl::themes {
class ThemePanel;
}

namespace orl::card {

class FocusRule;

// A text of the pages; its look is the printed one (the product's rule set).
struct DesignerText {
    PageText box;
    QString field;  // the project row's field
};

struct DesignerDescription {
    const Product& product;
    QString caption;       // the window's title
    QString kindText;      // lastpick.sformname
    themes::Designer panel;
    std::vector<DesignerText> texts;
    QString messageBox;    // the description's message rectangle, "" for none
    designer::ThumbnailPicker* (*gallery)(const paths::Paths& paths, const Product& product, QWidget* parent);
    double landscapePixelsPerInch;
    double portraitPixelsPerInch;
};

// What a slot's click opens and writes.
struct SlotChoice {
    pictures::PictureDialogKind dialog;
    QString target;           // ProjectImages\<project>_<file>
    bool writesRowAtOnce;     // the card's portrait pages
};

class ProductDesigner : public designer::DesignerScreen {
    Q_OBJECT
public:
    ~ProductDesigner() override;

    const DesignerDescription& description() const { return description_; }
    const QString& stylepick() const { return workingCopy().stylepick; }
    // `ximage<n>location`.
    QString pendingImage(int slot) const { return workingCopy().image(slot); }
    const QString& covtheme() const { return covtheme_; }
    bool changeitback() const;

    PageFrame& landscapePages() const { return *landscape_; }
    PageFrame& portraitPages() const { return *portrait_; }
    designer::ThumbnailPicker& gallery() const { return *gallery_; }
    themes::ThemePanel& themePanel() const { return *panel_; }
    QTabWidget& sidePanel() const { return *side_; }
    // A test shows the preview window's page elsewhere.
    void setPageViewer(std::unique_ptr<preview::PageViewer> viewer) { viewer_ = std::move(viewer); }
    report::ReportEngine& engine() { return engine_; }

    // The screen's routines, as the buttons and the platform run them.
    void swazzle();
    void loadpics();
    void loaddummypics();
    void saveit();
    void selectphototext();
    void displayappropriatemonth() override;
    void designitpage1();
    void designitpage(int) override { designitpage1(); }
    void setPageTheme(int page, const QString& name) override;
    // A layout thumbnail's click.
    void chooseLayout(const QString& code);
    // " Save".
    void save();
    // "  Edit Fonts / Colors".
    void editFontsAndColours();
    // The order buttons: the approval screen with the product's ten values.
    void order(const QString& productCode);

protected:
    ProductDesigner(const ui::Context& context, QVariantList values, const DesignerDescription& description,
                    const shell::ScreenLinks& links, QWidget* parent);

    // What slot `slot` of `layout`'s page, of the given shape, opens.
    virtual SlotChoice slotChoice(const ProductLayout& layout, int slot, report::Orientation shape) const = 0;

    // The buttons beside the project box, in order.
    QPushButton* addButton(const QString& objectName, const QString& caption, const QString& tip,
                           const QString& picture, const std::function<void()>& onClick);
    // Opening (`Init`); the designer calls it once its buttons are in.
    void init();

    // Output over the designer's tables; false when nothing was made.
    void previewLayout(const ProductLayout& layout);
    bool writeLayoutPdf(const ProductLayout& layout, const QString& fileName);
    // The project row's table, on the project's row.
    tables::Table& projectRow();

    void refreshPage() override;
    void storeWorkingCopy() override;

private:
    struct Shown {
        const ProductLayout* layout = nullptr;
        PageFrame* frame = nullptr;
    };
    Shown shown() const;
    PageFrame& frameOf(const ProductLayout& layout) const;
    const ProductLayout& layoutOf(const PageFrame& frame, int page) const;
    void buildWindow();
    void clickSlot(PageFrame& frame, int page, int slot);
    void showPageBackground(const ProductLayout& layout);
    void storeTexts();
    void reloadTexts(const ProductLayout& layout);
    void writeText(const DesignerText& text, QPlainTextEdit* box);
    bool hasCurrentTheme() const;
    void locateProjectRow();
    void afterOutput();

    static const QString kThemes;  // the theme table's alias

    const DesignerDescription& description_;
    const shell::ScreenLinks& links_;
    QString covtheme_;
    PageFrame* landscape_ = nullptr;
    PageFrame* portrait_ = nullptr;
    designer::ThumbnailPicker* gallery_ = nullptr;
    themes::ThemePanel* panel_ = nullptr;
    QTabWidget* side_ = nullptr;
    QLineEdit* projectBox_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    FocusRule* focusRule_ = nullptr;
    report::ReportEngine engine_;
    std::unique_ptr<preview::PageViewer> viewer_;
};

}  // namespace orl::card
