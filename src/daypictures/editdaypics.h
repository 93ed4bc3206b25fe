#pragma once
// "Edit Calendar Thumbnails": one month of a wall calendar at a time, a
// small picture in any of the first 37 grid cells, with the project's own
// day texts, the month's holidays and ticked date-set entries beside it.
// Opened modally by the wall designer with the project name, the page it
// shows (0 and 13 show no month until a tab is chosen) and the start year.

#include "calendar/monthcontext.h"
#include "calendar/monthpage.h"
#include "daypictures/daypicturedialog.h"
#include "daypictures/monthpictures.h"
#include "platform/ui/screen.h"

#include <array>
#include <memory>

class QPlainTextEdit;
class QLineEdit;

namespace orl::ui {
class PictureWidget;
}

namespace orl::shell {
class MonthTabStrip;
class stext;
}

namespace orl::daypictures {


class editdaypics : public ui::Screen, private calendar::MonthPageHost {
    Q_OBJECT
public:
    editdaypics(const ui::Context& context, const QVariantList& values, QWidget* parent = nullptr,
                DayPictureDialogOpener opener = dayPictureDialog());
    ~editdaypics() override;

    // The month tab action of month 1 to 12.
    void showMonth(int month);
    // A click and a right click on picture cell 1 to 37.
    void pickCell(int cell);
    void removeCell(int cell);
    void save();

    void findstartyear();
    void loadlistbox();
    void paintcal();
    void loadthumbnails();

    QString calname() const { return ctx_.calname; }
    int smonth() const { return smonth_; }
    int startyear() const { return ctx_.startyear; }
    QString holidays() const { return ctx_.holidays; }
    QString mydates() const { return mydates_; }
    int whatimageslot() const { return whatimageslot_; }
    const MonthPictureStore& store() const { return *store_; }

protected:
    void onActivated() override;

private:
    void buildControls();
    QWidget* buildGrid();
    QWidget* buildSidePanel();
    void openTables();
    void takeTypedYear();
    void openPicturesSite();
    void handBack();

    // The date editors' month page routines.
    void showDayNumber(int cell, const QVariant& number) override;
    void bindDayText(int, const QString&) override {}
    void setDayTextVisible(int, bool) override {}
    void loadholidays() override;
    void refresh() override;

    DayPictureDialogOpener opener_;
    calendar::MonthContext ctx_;
    std::unique_ptr<MonthPictureStore> store_;
    bool tablesReady_ = false;
    int smonth_ = 0;
    QString mydates_;

    // The pick waiting for its dialog: cell, month and the dialog's answer.
    int whatimageslot_ = 0;
    int pickMonth_ = 0;
    bool dialogOpen_ = false;
    bool pickSaved_ = false;
    bool initialactivate_ = true;

    shell::MonthTabStrip* monthTabs_ = nullptr;
    std::array<shell::stext*, 38> dayBoxes_{};
    std::array<ui::PictureWidget*, kPictureCells> cells_{};  // small copies, fitted with their proportions kept
    QPlainTextEdit* yourDates_ = nullptr;
    QPlainTextEdit* holidayList_ = nullptr;
    QLineEdit* yearBox_ = nullptr;
};

}  // namespace orl::daypictures
