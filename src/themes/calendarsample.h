#pragma once
// The sample calendar page of the calendar theme editor: the photo in its
// border on the background, the caption, the month, the weekday bar, the
// dates rectangle with thirty day numbers and fourteen grid lines, the
// previous/next month labels and three imprint lines. The editor colours it
// and turns clicks on its parts into picks.

#include <QWidget>
#include <array>

namespace orl::themes {

class ColourBox;
class PictureBox;
class SampleText;

class CalendarSample : public QWidget {
    Q_OBJECT
public:
    explicit CalendarSample(QWidget* parent = nullptr);

    ColourBox* pageOutline;
    ColourBox* backgroundArea;
    std::array<PictureBox*, 2> backgroundPictures;
    ColourBox* photoBorder;
    PictureBox* photo;
    SampleText* caption;
    SampleText* month;
    ColourBox* datesRectangle;
    ColourBox* weekdayRectangle;
    std::array<SampleText*, 7> weekdays;
    std::array<ColourBox*, 14> gridLines;
    std::array<SampleText*, 30> dayNumbers;
    SampleText* previousMonth;
    SampleText* nextMonth;
    SampleText* imprintLine1;
    SampleText* imprintLine2;
    SampleText* imprintLine4;
};

}  // namespace orl::themes
