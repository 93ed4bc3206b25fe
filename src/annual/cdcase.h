#pragma once
// "Create a CD Case Calendar": twelve month cards, one per calendar month,
// each with its own layout (A1 to A6), theme, caption and up to three
// pictures. The designer shows one month at a time; its working values hold
// that month, and the month switch stores the month left into its row and
// reads the month chosen from its own.
//
// Opened with the project name; gives nothing back.

#include "annual/calendardesigner.h"
#include "calendar/monthcontext.h"
#include "designer/themedpage.h"

#include <QString>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class QTabWidget;

namespace orl::designer {
class LayoutPage;
}
namespace orl::themes {
class ThemePanel;
}
namespace orl::ui {
class ClickableLabel;
}

namespace orl::annual {

class CdDatesPage;

class cdcase : public CalendarDesigner {
    Q_OBJECT
public:
    cdcase(const ui::Context& context, QVariantList values, DesignerOpeners openers, QWidget* parent = nullptr);
    ~cdcase() override;

    // The screen's routines.
    void savepics();
    void loadpics() override;
    void loadonlypics();
    void selectphototext();
    void displayappropriatemonth() override;
    void savetheme();
    void swami();
    // Draws layout page `page` (1..6) from the current theme row.
    void designitpage(int page) override;
    // The month switch of month tab `month` (1..12).
    void switchMonth(int month);

    // What the controls do, public so a test runs them as the user would.
    void pickLayout(const QString& code) override;
    void clickSlot(int slot) override;
    void save();
    void previewCalendar();
    void orderCalendar();
    void editFontsColors();
    void editStartMonth();
    void editDates();

    // Working values.
    int smonth() const { return smonth_; }
    int lastmonthpicked() const { return lastmonthpicked_; }
    QString stylepick() const { return workingCopy().stylepick; }
    QString mycaption() const { return workingCopy().mycaption; }
    QString ximagelocation(int slot) const { return workingCopy().image(slot); }
    QString monthTheme(int month) const { return workingCopy().pageTheme(month); }
    int startyear() const { return startyear_; }

    // The day labels 1..30 and the month label of layout page `page`.
    const std::vector<ui::ClickableLabel*>& dayLabels(int page) const;
    ui::ClickableLabel* monthLabel(int page) const;

    // ThemePanelHost.
    int shownPage() const override { return smonth_; }
    void setPageTheme(int month, const QString& name) override;
    QString firstPicturePath() const override { return workingCopy().image(1); }

protected:
    void refreshPage() override;
    void storeWorkingCopy() override { savepics(); }

private:
    struct PageParts {
        designer::LayoutPage* page = nullptr;
        ui::ClickableLabel* month = nullptr;
        std::vector<ui::ClickableLabel*> days;
    };

    void openTables() override;
    void init() override;
    void buildControls() override;
    QWidget* buildPages();
    void showStartMonth();
    // The photos of the months beside `month`, read on worker threads.
    void readMonthsAhead(int month);
    // The shown month's name, year and days, as its card prints them.
    void showMonthDays();
    bool locateMonth(int month);
    tables::Table& row();

    int smonth_ = 1;
    int lastmonthpicked_ = 0;
    int startyear_ = 0;

    QLineEdit* startMonthBox_ = nullptr;
    QLineEdit* startYearBox_ = nullptr;
    QTabBar* monthTabs_ = nullptr;
    QLabel* dayNote_ = nullptr;
    CdDatesPage* datesPage_ = nullptr;
    std::vector<PageParts> parts_;
    // What the pages print of the shown month (SCREEN values).
    calendar::MonthContext shownMonth_;
};

}  // namespace orl::annual
