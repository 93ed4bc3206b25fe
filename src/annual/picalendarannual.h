#pragma once
// "Create an Annual Calendar": one page of ten layouts, the pictures of the
// chosen layout's slots, one caption, the theme, the imprint and the year.
// The designer keeps its working values between the user's actions and
// writes them into the project's one `cannualimages` row with `saveit`.
//
// Opened with the project name; gives nothing back.

#include "annual/calendardesigner.h"
#include "calendar/yeargrids.h"
#include "designer/themedpage.h"
#include "platform/report/screenvalues.h"
#include "themes/annuallayoutpick.h"
#include "themes/imprintpanel.h"

#include <QString>
#include <array>
#include <vector>

class QLineEdit;
class QStackedWidget;

namespace orl::designer {
class LayoutPage;
}
namespace orl::ui {
class ClickableLabel;
}

namespace orl::annual {

class picalendarannual : public CalendarDesigner,
                         public themes::ImprintPanelHost,
                         public themes::AnnualLayoutHost {
    Q_OBJECT
public:
    picalendarannual(const ui::Context& context, QVariantList values, DesignerOpeners openers,
                     QWidget* parent = nullptr);
    ~picalendarannual() override;

    // The screen's routines.
    void saveit() override;
    void loadpics() override;
    void loaddummypics();
    void swami();
    void selectphototext() override;
    void displayappropriatemonth() override;
    void designitpage1() override;

    // What the controls do, public so a test runs them as the user would.
    void pickLayout(const QString& code) override;
    void clickSlot(int slot) override;
    void save();
    void editYear();
    void printCalendar();
    void orderCalendar();
    void editFontsColors();

    // Working values.
    QString stylepick() const { return workingCopy().stylepick; }
    int startyear() const { return startyear_; }
    QString covtheme() const { return workingCopy().pageTheme(0); }
    QString mycaption() const { return workingCopy().mycaption; }
    QString ximagelocation(int slot) const { return workingCopy().image(slot); }
    QString xcoimagelocation() const { return workingCopy().imprintPicture; }

    // The date sample's 42 day numbers.
    const std::vector<ui::ClickableLabel*>& dayNumbers() const { return dayNumbers_; }

    // ThemePanelHost and ImprintPanelHost.
    ui::Screen& designer() override { return *this; }
    QString projectName() const override { return calname(); }
    void setPageTheme(int page, const QString& name) override;
    QString firstPicturePath() const override { return workingCopy().image(1); }
    void designitpage(int number) override;
    void setImprintPicturePath(const QString& path) override;
    // AnnualLayoutHost.
    void setStylepick(const QString& code) override { workingCopy().stylepick = code; }

protected:
    void refreshPage() override;
    void storeWorkingCopy() override { saveit(); }

private:
    void openTables() override;
    void init() override;
    void buildControls() override;
    QWidget* buildPreview();
    void showYear();
    tables::Table& row();

    int startyear_ = 0;
    // Print and Order pass these on.
    int smonth_ = 0;
    int startmonth_ = 0;

    QLineEdit* yearBox_ = nullptr;
    themes::ImprintPanel* imprintPanel_ = nullptr;
    std::vector<ui::ClickableLabel*> dayNumbers_;
    // The year the drawn pages print.
    // What the page prints of its year: the year, and the project's real
    // days in the month grids, Sunday first, as the print lays them.
    struct PageYear : report::ScreenValues {
        int year = 0;
        calendar::YearGrids grids;
        QVariant screenValue(const QString& name, int index) const override;
    } year_;
};

}  // namespace orl::annual
