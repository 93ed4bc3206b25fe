#pragma once
// The sample month page of the wall preview: a photo page over a dates page
// at fixed places, drawn in a theme's colours and font names. Its weekday
// captions and thirty day numbers stand still; the screen sets the month
// title, the photo and the caption. The clickable parts tell the screen,
// which owns the theme row they change.
//
// Children are named for tests: sampleTitle, sampleWeekday1..7,
// sampleDay1..30, sampleWeekdayBar, sampleGridLine1..14, samplePageBorder,
// sampleBackground1..2, samplePictureBorder, sampleDatesBackground,
// samplePhoto, sampleCaption, sampleCompany1..3, samplePreviousMonth,
// sampleNextMonth.

#include "preview/samplelook.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QFrame;
class QLabel;

namespace orl::ui {
class ClickableLabel;
}

namespace orl::preview {

class SampleMonth : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDayNumbers = 30;
    static constexpr int kGridLines = 14;
    // The one grid line whose click picks the grid colour.
    static constexpr int kClickableGridLine = 1;

    explicit SampleMonth(QWidget* parent = nullptr);

    // `backgroundFile` is the theme picture's file, "" when it has none.
    void apply(const SampleLook& look, const QStringList& companyLines, const QString& backgroundFile);
    void setTitle(const QString& title);
    // The photo's file, "" for none.
    void setPhoto(const QString& file);
    void setCaption(const QString& caption);

signals:
    void dayColourClicked();   // a day number or a neighbouring month's label
    void pageBorderClicked();
    void pictureBorderClicked();
    void gridLineClicked();
    void companyLineClicked();

private:
    void build();
    QLabel* text(const QString& name, const QRect& box, int pointSize, bool bold, Qt::Alignment align,
                 const QString& caption = {});
    ui::ClickableLabel* clickable(const QString& name, const QRect& box);

    QLabel* title_ = nullptr;
    std::vector<QLabel*> weekdays_;
    std::vector<ui::ClickableLabel*> dayNumbers_;
    QFrame* weekdayBar_ = nullptr;
    std::vector<ui::ClickableLabel*> gridLines_;
    ui::ClickableLabel* pageBorder_ = nullptr;
    QLabel* backgrounds_[2] = {};
    ui::ClickableLabel* pictureBorder_ = nullptr;
    QLabel* datesBackground_ = nullptr;
    QLabel* photo_ = nullptr;
    QLabel* caption_ = nullptr;
    ui::ClickableLabel* company_[3] = {};
    ui::ClickableLabel* previousMonth_ = nullptr;
    ui::ClickableLabel* nextMonth_ = nullptr;
};

}  // namespace orl::preview
