#pragma once
// "Edit Calendar Dates / Events / Appointments": the day texts of a wall or
// CD-case calendar project, one month at a time, in a grid laid out like
// the printed month, with the month's holidays and ticked date-set dates
// beside it. Each day-text box writes straight into its field of the
// project's `cdata` row of the month when it gives up the focus.
//
// Opened with four values: the project name, the month to show first (0 or
// less: today's month), the start year (0 or less: this year) and the start
// month's English name. Gives nothing back.

#include "calendar/monthcontext.h"
#include "calendar/monthpage.h"
#include "platform/ui/screen.h"

#include <QDate>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orl::shell {
class MonthGrid;
class MonthTabStrip;
class sedit;
}

namespace orl::dates {

class FieldBoxes;

class editdates : public ui::Screen, private calendar::MonthPageHost {
    Q_OBJECT
public:
    editdates(const ui::Context& context, QVariantList values, QWidget* parent = nullptr,
              QDate today = QDate::currentDate());
    ~editdates() override;

    // The screen's values.
    const calendar::MonthContext& month() const { return month_; }
    int startyearoriginal() const { return startyearoriginal_; }
    QString sideListText() const { return sideList_; }

    // What the controls do, public so that tests run them as the user does.
    void pickMonthTab(int month);  // the month tab action
    void monthLayout();
    void findstartyear();
    // The year box lost the focus or took Enter.
    void yearTyped();
    void save();
    void holidayUpdates();
    void importCsv();
    void importEarlierEdition();
    void explainCsvImport();
    void explainEarlierImport();

protected:
    void onClosing() override;

private:
    void buildControls();
    void open(QDate today);
    QWidget* buildImports();
    // The project's row of the month on screen, current in `cdata`; 0 when
    // the project has none.
    int positionOnMonthRow();
    void restrictToProject();
    // Runs a table operation; a failure is told and changes nothing more.
    void guarded(const std::function<void()>& work);

    // The month page's host side, run by clearthecal and paintcal.
    void showDayNumber(int cell, const QVariant& number) override;
    void bindDayText(int cell, const QString& field) override;
    void setDayTextVisible(int cell, bool visible) override;
    void loadholidays() override;
    void refresh() override;

    calendar::MonthContext month_;
    int startyearoriginal_ = 0;
    QString navto_;
    QString sideList_;

    FieldBoxes* boxes_ = nullptr;
    shell::MonthTabStrip* tabs_ = nullptr;
    shell::MonthGrid* grid_ = nullptr;
    std::array<shell::sedit*, 38> edits_{};
    QPlainTextEdit* sideListBox_ = nullptr;
    QLineEdit* yearBox_ = nullptr;
};

}  // namespace orl::dates
