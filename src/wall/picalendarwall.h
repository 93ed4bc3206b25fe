#pragma once
// "Create a Wall Calendar": the designer of one wall calendar project, page
// by page (front cover 0, months 1 to 12, rear cover 13), described over the
// designers' shared machinery: its fourteen page rows of `cwallimages`, the
// eleven photo layout pages built from their page descriptions, the
// rear-cover panel, and the side tabs "Layouts", "Themes", "Dates" and
// "Imprint Info".
//
// Opened with one value, the project name; gives nothing back. Modal.
//
// Names: pageframe4 (the page tabs), pageframe2 (the photo-layout frame, one
// page per layout), pageframe3 (the rear-cover panel), pageframe5 (the cover
// binder strip), pageframe1 (the side tabs), Text1 (the caption box of each
// layout page), sample (the sample page), Save, PreviewPrint, Order,
// EditFontsColors, EditDates, EditStartMonth, StartMonth, StartYear, Project.

#include "designer/designerscreen.h"
#include "designer/themedpage.h"
#include "shell/screenlinks.h"
#include "themes/themelinks.h"
#include "wall/walllayouts.h"

#include <QDate>
#include <array>

class QLineEdit;
class QStackedWidget;
class QTabBar;
class QTabWidget;

namespace orl::designer {
class LayoutPage;
class SamplePage;
}
namespace orl::themes {
class ThemePanel;
}

namespace orl::wall {

class DatesTab;
class ImprintTab;
class LayoutsTab;
class RearCover;

struct WallLinks {
    shell::ScreenLinks screens;
    themes::ThemeLinks themes;
    // The wall preview and the start month dialog; blank: the real ones.
    shell::ScreenFactory preview;
    shell::ScreenFactory startMonth;
};

class picalendarwall : public designer::DesignerScreen {
    Q_OBJECT
public:
    picalendarwall(const ui::Context& context, QVariantList values, WallLinks links = {},
                   QWidget* parent = nullptr, QDate today = QDate::currentDate());
    ~picalendarwall() override;

    // The page values (Part of the screen's state, read by tests).
    int smonth() const { return smonth_; }
    int lastmonthpicked() const { return lastmonthpicked_; }
    int startyear() const { return startyear_; }
    QString caltype() const { return caltype_; }

    // The screen's routines.
    void loadpics();
    void savepics();
    void swazzle();
    void savetheme();
    void selectphototext();
    void displayappropriatemonth();
    void loadonlypics();
    void designitpage1();

    // What the controls do, public so a test runs them as the user would.
    void clickPageTab(int page);
    void pickLayout(const QString& code);
    void clickSlot(int slot);
    void chooseDatePageLayout(int flag);   // 1 Standard, 2 Designer, 3 Family Planner
    void openWallBottomTemplates();
    void save();
    void previewPrint();
    void order();
    void editFontsColors();
    void editDates();
    void editDayPictures();
    void editStartMonth();
    void clickDayNumber(int day);
    void chooseBackKind(int option);
    void clickRearSlot();
    void setBackCoverYear(int year);
    void editBackCover(int option);        // 2 directory, 4 text, 5 three columns
    void clickImprintBox(bool logo);
    void leaveImprintLine(int index, const QString& text);
    void removeImage();
    void chooseSideTab(int index);         // 0 Layouts, 1 Themes, 2 Dates, 3 Imprint Info
    void tickProject(int index);

    // Widgets, for tests and screenshots.
    designer::LayoutPage& layoutPage(int framePage) const;  // 1..11
    int shownFramePage() const;                             // 1..11
    LayoutsTab& layoutsTab() const { return *layoutsTab_; }
    DatesTab& datesTab() const { return *datesTab_; }
    ImprintTab& imprintTab() const { return *imprintTab_; }
    RearCover& rearCover() const { return *rear_; }
    designer::SamplePage& samplePage() const { return *sample_; }
    themes::ThemePanel& themePanel() const { return *themePanel_; }
    QTabWidget& sideTabs() const { return *sideTabs_; }
    bool photoFrameShown() const;
    bool rearCoverShown() const;
    bool coverStripShown() const;

    // themes::ThemePanelHost
    int shownPage() const override { return smonth_; }
    void setPageTheme(int page, const QString& name) override;
    QString firstPicturePath() const override;
    void designitpage(int) override { designitpage1(); }

protected:
    void refreshPage() override { swazzle(); }
    void storeWorkingCopy() override { savepics(); }

private:
    void build();
    QWidget* buildPageArea();
    QWidget* buildSidePanel();
    QWidget* buildCommands();
    void open(QDate today);
    bool checkRows();

    void switchToPage(int page);
    void switchToRearCover();
    void showFrames(bool photoFrame, bool coverStrip);
    void loadBlankPage();
    void locateTheme(const QString& name);
    void redraw();
    void showCaption();
    void showStartMonth();
    QString nativeFile(const QString& stored) const;
    bool pageRowCurrent();
    void writeTicksBack();
    QString currentThemeName();
    void selectTab(int page);

    WallLinks links_;
    int smonth_ = 0;
    int lastmonthpicked_ = 0;
    int startyear_ = 0;
    QString caltype_;
    const QString backcoverstyle_;
    const QString sbackstyle_;

    QTabBar* pageTabs_ = nullptr;
    QStackedWidget* pageStack_ = nullptr;  // the photo page or the rear cover
    QWidget* photoPage_ = nullptr;         // the rings over the photo-layout frame
    QStackedWidget* rings_ = nullptr;      // the months' rings or the cover's
    QWidget* monthRings_ = nullptr;
    QStackedWidget* frame_ = nullptr;
    std::array<designer::LayoutPage*, 11> layoutPages_{};
    RearCover* rear_ = nullptr;
    QWidget* coverStrip_ = nullptr;
    QTabWidget* sideTabs_ = nullptr;
    LayoutsTab* layoutsTab_ = nullptr;
    themes::ThemePanel* themePanel_ = nullptr;
    DatesTab* datesTab_ = nullptr;
    ImprintTab* imprintTab_ = nullptr;
    designer::SamplePage* sample_ = nullptr;
    QLineEdit* project_ = nullptr;
    QLineEdit* startMonthBox_ = nullptr;
    QLineEdit* startYearBox_ = nullptr;
};

}  // namespace orl::wall
