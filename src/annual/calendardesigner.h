#pragma once
// What the annual and the CD-case designers share beyond every designer's
// base: the read-only project box, the side panel with its layout
// thumbnails and theme panel, the column of commands, the caption boxes of
// all layout pages bound to one caption, the registry's kind text, the
// day-number colour pick, the theme editor on the current theme and the
// approval screen.

#include "annual/layoutcodes.h"
#include "annual/openers.h"
#include "designer/designerscreen.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace orl::designer {
class LayoutPage;
class ThumbnailPicker;
}
namespace orl::report {
class ScreenValues;
}
namespace orl::tables {
class Table;
}
namespace orl::themes {
class ThemePanel;
}

namespace orl::annual {

class CalendarDesigner : public designer::DesignerScreen {
    Q_OBJECT
public:
    // A click on a layout thumbnail.
    virtual void pickLayout(const QString& code) = 0;
    // A click on slot `slot` (from 1) of the layout page shown.
    virtual void clickSlot(int slot) = 0;

    // Layout page `page` (from 1), and the one shown.
    designer::LayoutPage* layoutPage(int page) const;
    int shownLayoutPage() const;

protected:
    CalendarDesigner(const ui::Context& context, QVariantList values, designer::PageTable pageTable,
                     designer::PageFieldNames fields, DesignerOpeners openers, QWidget* parent);

    const DesignerOpeners& openers() const { return openers_; }

    // The opening, run by the designer's constructor: its tables, its
    // controls, then the project loaded. A table that cannot be read is told
    // and the designer keeps out of the rows from then on.
    void start();
    bool started() const { return started_; }
    virtual void openTables() = 0;
    virtual void buildControls() = 0;
    virtual void init() = 0;
    // The tables both designers open: the registry, the themes in name order,
    // and the wall page rows the theme editor reads its sample texts from.
    void openSharedTables();

    // The "Project:" label and its box, which shows the registry's name and
    // cannot be typed into (a typed name would part the registry from the rows).
    QWidget* projectBox(QWidget* parent);
    static QLineEdit* readOnlyBox(const QString& name, int width, QWidget* parent);
    // The bar over the designer: the project box, then `dateLabel` with the
    // read-only date boxes (name and width each) and their "Edit" button.
    struct DateBox {
        QString name;
        int width;
        QLineEdit** box;
    };
    QWidget* topBar(const QString& dateLabel, const std::vector<DateBox>& boxes, const QString& editName,
                    std::function<void()> edit);
    // The bar on top; under it the side panel, the pages and the commands.
    void arrange(QWidget* top, QWidget* side, QWidget* pages, QWidget* commands);

    struct Command {
        QString name;
        QString caption;
        QString tip;
        std::function<void()> run;
    };
    QWidget* commandColumn(const std::vector<Command>& commands);

    // The side panel: "Layouts" with the thumbnails of `codes`, "Themes" with
    // the theme panel, then `third` under `thirdCaption`.
    QTabWidget* sidePanel(const QString& name, const std::vector<LayoutCode>& codes, themes::Designer kind,
                          QWidget* third, const QString& thirdCaption);
    designer::ThumbnailPicker& thumbnails() const { return *thumbnails_; }
    themes::ThemePanel& themePanel() const { return *themePanel_; }
    void showThemesTab();

    // Writes the kind text into the project's registry row and shows its name.
    void registerKind(const QString& kindText);

    bool hasCurrentTheme();

    // The layout pages "Pageframe2", one per code in page order, each drawn
    // at `pixelsPerInch` from its printed layout's description over the
    // designer's tables and `values`; a slot's click goes to clickSlot and
    // the caption box edits `mycaption`.
    QStackedWidget* layoutStack(const std::vector<LayoutCode>& codes, double pixelsPerInch,
                                const report::ScreenValues* values, QWidget* parent);
    const std::vector<designer::LayoutPage*>& layoutPages() const { return layoutPages_; }
    // Brings up the page of `code` and marks its thumbnail.
    void showLayout(const LayoutCode& code);
    // Every slot of every page shows the picture file of the stored path
    // `storedPath(slot)` (blank or not found: none), read from its file
    // again when `afresh`; the scaled copies are made in one go.
    void showSlotPictures(const std::function<QString(int slot)>& storedPath, bool afresh);
    // The hint of each slot of every page, shown when `blank(slot)`.
    void showSlotHints(const std::function<bool(int slot)>& blank);
    // The picture paths of slots 1 to `count` into the row's `it_img<N>`,
    // each only when one is held: a stored path is never blanked.
    void storeSlotPaths(tables::Table& row, int count) const;
    // Slot `slot` of `layout` opens its dialog on `target`; `saved` runs once
    // a picture was saved there. A slot the layout lacks opens nothing.
    void openSlotDialog(const LayoutCode* layout, int slot, const QString& target, std::function<void()> saved);

    // The caption box of one layout page; all of them edit `mycaption`.
    void addCaptionBox(QLineEdit* box);
    void showCaption();

    // The theme editor on the current theme row with the first picture as its
    // sample; nothing when no theme row is current.
    void editCurrentTheme();
    // A day number's colour into the current theme row, then the designer's
    // activation, whether a colour was chosen or not.
    void pickDayColour();
    // The approval screen, beside the designer, with the ten values of an order.
    void openApproval(const QString& caltype, int month, int year);

private:
    DesignerOpeners openers_;
    QLineEdit* project_ = nullptr;
    QTabWidget* side_ = nullptr;
    designer::ThumbnailPicker* thumbnails_ = nullptr;
    themes::ThemePanel* themePanel_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<designer::LayoutPage*> layoutPages_;
    std::vector<QLineEdit*> captions_;
    bool started_ = false;
};

// The fields the two designers' rows share.
designer::PageFieldNames productPageFields(bool imprint);

}  // namespace orl::annual
