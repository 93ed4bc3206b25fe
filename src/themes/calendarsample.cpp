/*
 * Lays out a fixed page of 380 by 540 pixels from absolute positions, with no Qt layout and no
 * resizing. The constructor creates the parts from back to front, since a child made later is
 * drawn over its earlier siblings, and the parent owns them all. The grid constants drive the
 * columns, rows, lines and day numbers, so these move together when one changes. Captions and
 * imprint lines start empty, for the user of the page to fill through the public members.
 */
#include "themes/calendarsample.h"

#include "themes/previewparts.h"

namespace orl::themes {

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 540;
// The date grid: seven columns of five weeks.
constexpr int kGridLeft = 24;
constexpr int kGridTop = 318;
constexpr int kGridWidth = kWidth - 2 * kGridLeft;
constexpr int kRowHeight = 26;
constexpr int kColumns = 7;
constexpr int kRows = 5;
// Lines are drawn one pixel wide along the middle of a strip wide enough
// to click.
constexpr int kLineStrip = 5;

// Multiplies before dividing, so rounding does not add up. The grid is 332 wide: column 1 starts
// at 24 + 47 = 71, and column 7, the right edge, falls exactly on 24 + 332 = 356. Seven steps of a
// rounded 47 would stop at 353.
int columnX(int column) { return kGridLeft + column * kGridWidth / kColumns; }

SampleText* text(const QString& name, const QString& caption, int pointSize, const QRect& where,
                 Qt::Alignment align, QWidget* parent)
{
    auto* t = new SampleText(name, pointSize, parent);
    t->setText(caption);
    t->setAlignment(align);
    t->setGeometry(where);
    return t;
}

}  // namespace

CalendarSample::CalendarSample(QWidget* parent) : QWidget(parent)
{
    setObjectName("samplePage");
    setFixedSize(kWidth, kHeight);

    backgroundArea = new ColourBox("backgroundArea", this);
    backgroundArea->setGeometry(0, 0, kWidth, kHeight);
    backgroundPictures[0] = new PictureBox("backgroundPicture1", this);
    backgroundPictures[0]->setGeometry(0, 0, kWidth, kHeight / 2);
    // The lower half takes what the upper half leaves, so the two cover the page even if the
    // height becomes odd.
    backgroundPictures[1] = new PictureBox("backgroundPicture2", this);
    backgroundPictures[1]->setGeometry(0, kHeight / 2, kWidth, kHeight - kHeight / 2);
    pageOutline = new ColourBox("pageOutline", this);
    pageOutline->setGeometry(0, 0, kWidth, kHeight);
    // It covers the whole page above the backgrounds, so its fill must be transparent or it would
    // hide them.
    pageOutline->setColour(Qt::transparent);
    pageOutline->setOutline(Qt::black, 1);
    pageOutline->setCursor(Qt::ArrowCursor);

    photoBorder = new ColourBox("photoBorder", this);
    photoBorder->setGeometry(44, 18, kWidth - 88, 196);
    // Inset 8 pixels from the border box on each side, which leaves the border's colour showing as
    // a frame.
    photo = new PictureBox("samplePhoto", this);
    photo->setGeometry(52, 26, kWidth - 104, 180);

    caption = text("captionSample", {}, 10, QRect(20, 222, kWidth - 40, 20), Qt::AlignCenter, this);
    month = text("monthSample", {}, 15, QRect(20, 252, kWidth - 40, 28), Qt::AlignCenter, this);

    datesRectangle = new ColourBox("datesRectangle", this);
    // Reaches 8 pixels beyond the grid at the left, right and bottom: from 284 it is 34 + 130 + 8
    // = 172 high and ends at 456, where the grid ends at 448.
    datesRectangle->setGeometry(kGridLeft - 8, 284, kGridWidth + 16, kGridTop - 284 + kRows * kRowHeight + 8);
    weekdayRectangle = new ColourBox("weekdayRectangle", this);
    weekdayRectangle->setGeometry(kGridLeft, 292, kGridWidth, 22);

    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                        "Sunday"};
    // Each width is the distance to the next column's start, 47 or 48 pixels, so the names meet
    // without gaps.
    for (int i = 0; i < kColumns; ++i)
        weekdays[size_t(i)] = text(QString("weekday%1").arg(i + 1), names[i], 6,
                                   QRect(columnX(i), 294, columnX(i + 1) - columnX(i), 18), Qt::AlignCenter,
                                   this);

    // Runs on through both loops: 8 vertical lines take indexes 0 to 7 and 6 horizontal ones 8 to
    // 13, which exactly fills gridLines. Changing kColumns or kRows means resizing that array too.
    int line = 0;
    for (int c = 0; c <= kColumns; ++c, ++line) {
        ColourBox* l = new ColourBox(QString("gridLine%1").arg(line + 1), this);
        l->setShape(ColourBox::Shape::Line);
        l->setGeometry(columnX(c) - kLineStrip / 2, kGridTop, kLineStrip, kRows * kRowHeight);
        gridLines[size_t(line)] = l;
    }
    for (int r = 0; r <= kRows; ++r, ++line) {
        ColourBox* l = new ColourBox(QString("gridLine%1").arg(line + 1), this);
        l->setShape(ColourBox::Shape::Line);
        l->setGeometry(kGridLeft, kGridTop + r * kRowHeight - kLineStrip / 2, kGridWidth, kLineStrip);
        gridLines[size_t(line)] = l;
    }

    for (int day = 1; day <= 30; ++day) {
        // Day 1 stands in the first column. Day 8 gives column 0 and row 1, so its label starts at
        // 28, 347; day 30 gives column 1 and row 4, the last row.
        const int column = (day - 1) % kColumns;
        const int row = (day - 1) / kColumns;
        dayNumbers[size_t(day - 1)] =
            text(QString("day%1").arg(day), QString::number(day), 8,
                 QRect(columnX(column) + 4, kGridTop + row * kRowHeight + 3, 22, 14), Qt::AlignLeft | Qt::AlignTop,
                 this);
    }

    // 460, just under the dates rectangle; the last imprint line ends at 528, inside the page.
    const int below = kGridTop + kRows * kRowHeight + 12;
    previousMonth = text("previousMonthLabel", "Display Previous Month", 7, QRect(20, below, 160, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, this);
    nextMonth = text("nextMonthLabel", "Display Next Month", 7, QRect(kWidth - 180, below, 160, 16),
                     Qt::AlignRight | Qt::AlignVCenter, this);
    imprintLine1 = text("imprintLine1", {}, 10, QRect(20, below + 20, kWidth - 40, 18), Qt::AlignCenter, this);
    imprintLine2 = text("imprintLine2", {}, 7, QRect(20, below + 38, kWidth - 40, 14), Qt::AlignCenter, this);
    imprintLine4 = text("imprintLine4", {}, 9, QRect(20, below + 52, kWidth - 40, 16), Qt::AlignCenter, this);
    // The two labels only tell where the small months go; no field colours
    // them, and a middle gray reads on light and dark pages alike.
    for (SampleText* label : {previousMonth, nextMonth}) {
        label->setCursor(Qt::ArrowCursor);
        label->setColour(QColor(128, 128, 128));
    }
}

}  // namespace orl::themes
