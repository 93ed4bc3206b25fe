/*
 * Draws a model calendar page from child widgets at fixed places and recolours them from a
 * SampleLook. The constructor builds the children once; afterwards apply, setTitle, setPhoto and
 * setCaption only change those same widgets, so whatever a call leaves alone carries over from the
 * call before. Children overlap, and Qt stacks siblings in creation order, so the sequence in
 * build decides what covers what and which widget gets a click. Clicks leave as signals without
 * arguments; nothing here changes the theme.
 */
#include "preview/samplemonth.h"

#include "platform/ui/clickablelabel.h"
#include "preview/screenpicture.h"

#include <QFrame>
#include <QLabel>

namespace orl::preview {

namespace {

// The page: a photo page above a dates page, in pixels.
constexpr int kWidth = 420;
constexpr int kHeight = 592;
// The halves leave a 10 pixel margin and gap: 10 + 262 ends at 272, the next starts at 282 and
// ends at 582 of 592.
constexpr QRect kPhotoHalf(10, 10, 400, 262);
constexpr QRect kDatesHalf(10, 282, 400, 300);
constexpr QRect kPictureBorder(30, 20, 360, 210);
// Inset 6 pixels on each side of kPictureBorder, which shows as a frame around the photo.
constexpr QRect kPhoto(36, 26, 348, 198);
// Seven cells of 54 make 378, which leaves 21 pixels on both sides of the 420 wide page.
constexpr int kGridLeft = 21;
constexpr int kGridTop = 344;
constexpr int kCellWidth = 54;
constexpr int kCellHeight = 34;
constexpr int kColumns = 7;
constexpr int kRows = 5;

const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

void setFill(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // A child widget doesn't paint its Window colour unless this is set.
    w->setAutoFillBackground(true);
}

void setFontName(QWidget* w, const QString& name)
{
    // A theme without a font name keeps the family already on the widget, which may come from the
    // theme applied before.
    if (name.isEmpty())
        return;
    // Only the family is replaced; the size and weight set in build stay.
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
}

void applyText(QWidget* w, const SampleText& text)
{
    setTextColour(w, text.color);
    setFontName(w, text.font);
}

// An unset option leaves the widgets as they are. The caller works out `shown` beforehand, so the
// value_or(true) in apply only avoids reading an empty optional and never decides what is shown.
template <typename Option>
void showIf(const std::optional<Option>& option, std::initializer_list<QWidget*> widgets, bool shown)
{
    if (!option)
        return;
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

QPixmap stretchedTo(const QString& file, const QSize& size)
{
    const QImage image = readPictureAt(file, size, true);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace

SampleMonth::SampleMonth(QWidget* parent) : QWidget(parent)
{
    setObjectName("sampleMonth");
    setFixedSize(kWidth, kHeight);
    build();
}

QLabel* SampleMonth::text(const QString& name, const QRect& box, int pointSize, bool bold,
                          Qt::Alignment align, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setAlignment(align);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

ui::ClickableLabel* SampleMonth::clickable(const QString& name, const QRect& box)
{
    auto* label = new ui::ClickableLabel(this);
    label->setObjectName(name);
    label->setGeometry(box);
    return label;
}

void SampleMonth::build()
{
    // Created first and as large as the page, so it lies beneath everything else and takes clicks
    // only where no visible later child covers it.
    pageBorder_ = clickable("samplePageBorder", rect());
    setFill(pageBorder_, Qt::white);
    connect(pageBorder_, &ui::ClickableLabel::clicked, this, &SampleMonth::pageBorderClicked);

    const QRect halves[2] = {kPhotoHalf, kDatesHalf};
    for (int i = 0; i < 2; ++i) {
        backgrounds_[i] = new QLabel(this);
        backgrounds_[i]->setObjectName(QStringLiteral("sampleBackground%1").arg(i + 1));
        backgrounds_[i]->setGeometry(halves[i]);
        backgrounds_[i]->setScaledContents(true);
    }

    pictureBorder_ = clickable("samplePictureBorder", kPictureBorder);
    setFill(pictureBorder_, Qt::white);
    connect(pictureBorder_, &ui::ClickableLabel::clicked, this, &SampleMonth::pictureBorderClicked);

    photo_ = new QLabel(this);
    photo_->setObjectName("samplePhoto");
    photo_->setGeometry(kPhoto);
    photo_->setScaledContents(true);
    setFill(photo_, QColor(230, 230, 230));

    caption_ = text("sampleCaption", QRect(30, 236, 360, 22), 9, false, Qt::AlignCenter);
    title_ = text("sampleTitle", QRect(kGridLeft, 288, kColumns * kCellWidth, 26), 15, true, Qt::AlignCenter);

    // Must come before the grid lines and day numbers, or its fill would hide them.
    datesBackground_ = new QLabel(this);
    datesBackground_->setObjectName("sampleDatesBackground");
    datesBackground_->setGeometry(kGridLeft, kGridTop, kColumns * kCellWidth, kRows * kCellHeight);
    setFill(datesBackground_, Qt::white);

    weekdayBar_ = new QFrame(this);
    weekdayBar_->setObjectName("sampleWeekdayBar");
    weekdayBar_->setGeometry(kGridLeft, kGridTop - 24, kColumns * kCellWidth, 24);
    weekdayBar_->setFrameStyle(QFrame::Box | QFrame::Plain);
    weekdayBar_->setLineWidth(1);
    setFill(weekdayBar_, QColor(153, 153, 153));

    for (int d = 0; d < kColumns; ++d) {
        const QRect box(kGridLeft + d * kCellWidth, kGridTop - 24, kCellWidth, 24);
        weekdays_.push_back(text(QStringLiteral("sampleWeekday%1").arg(d + 1), box, 6, true,
                                 Qt::AlignCenter, QString::fromLatin1(kWeekdays[d])));
    }

    // Six lines across and eight down frame the five weeks.
    for (int i = 0; i < kGridLines; ++i) {
        QRect box;
        if (i <= kRows)
            box = QRect(kGridLeft, kGridTop + i * kCellHeight, kColumns * kCellWidth + 1, 1);
        else
            box = QRect(kGridLeft + (i - kRows - 1) * kCellWidth, kGridTop, 1, kRows * kCellHeight);
        auto* line = clickable(QStringLiteral("sampleGridLine%1").arg(i + 1), box);
        setFill(line, QColor(192, 192, 192));
        gridLines_.push_back(line);
    }
    // A one-pixel line is hard to hit: the clickable one is drawn thicker.
    gridLines_[kClickableGridLine - 1]->setGeometry(kGridLeft, kGridTop - 1, kColumns * kCellWidth + 1, 3);
    // The constant counts from 1, as the object names do, so this is the top line, index 0. The
    // other lines raise no signal.
    connect(gridLines_[kClickableGridLine - 1], &ui::ClickableLabel::clicked, this,
            &SampleMonth::gridLineClicked);

    for (int day = 1; day <= kDayNumbers; ++day) {
        const int cell = day - 1;
        // Day 30 is cell 29, column 1 of row 4, so its box starts at 21 + 54 + 4 = 79 and 344 +
        // 136 + 3 = 483.
        const QRect box(kGridLeft + (cell % kColumns) * kCellWidth + 4,
                        kGridTop + (cell / kColumns) * kCellHeight + 3, 22, 15);
        auto* label = clickable(QStringLiteral("sampleDay%1").arg(day), box);
        label->setText(QString::number(day));
        QFont f = label->font();
        f.setPointSize(8);
        f.setBold(true);
        label->setFont(f);
        connect(label, &ui::ClickableLabel::clicked, this, &SampleMonth::dayColourClicked);
        dayNumbers_.push_back(label);
    }

    for (int i = 0; i < 3; ++i) {
        company_[i] = clickable(QStringLiteral("sampleCompany%1").arg(i + 1),
                                QRect(kGridLeft, 520 + i * 16, kColumns * kCellWidth, 16));
        company_[i]->setAlignment(Qt::AlignCenter);
        QFont f = company_[i]->font();
        f.setPointSize(i == 0 ? 9 : 7);
        f.setBold(i == 0);
        company_[i]->setFont(f);
        connect(company_[i], &ui::ClickableLabel::clicked, this, &SampleMonth::companyLineClicked);
    }

    previousMonth_ = clickable("samplePreviousMonth", QRect(kGridLeft, 570, 150, 14));
    previousMonth_->setText("Display Previous Month");
    nextMonth_ = clickable("sampleNextMonth", QRect(kGridLeft + kColumns * kCellWidth - 150, 570, 150, 14));
    nextMonth_->setText("Display Next Month");
    nextMonth_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (ui::ClickableLabel* label : {previousMonth_, nextMonth_}) {
        QFont f = label->font();
        f.setPointSize(7);
        label->setFont(f);
        connect(label, &ui::ClickableLabel::clicked, this, &SampleMonth::dayColourClicked);
    }
}

void SampleMonth::apply(const SampleLook& look, const QStringList& companyLines, const QString& backgroundFile)
{
    applyText(title_, look.title);
    for (QLabel* w : weekdays_)
        applyText(w, look.weekdays);
    setFill(weekdayBar_, look.weekdayBarFill);
    // A plain QFrame draws its box in WindowText, so the text colour is the border colour here.
    setTextColour(weekdayBar_, look.weekdayBarBorder);
    for (QWidget* line : gridLines_)
        setFill(line, look.gridLines);
    for (QLabel* w : dayNumbers_)
        applyText(w, look.dayNumbers);
    setFill(pageBorder_, look.pageBorderFill);
    setFill(pictureBorder_, look.pictureBorderFill);
    setFill(datesBackground_, look.datesBackgroundFill);
    // An empty file name gives a null pixmap, which clears the picture of an earlier theme.
    for (QLabel* background : backgrounds_)
        background->setPixmap(stretchedTo(backgroundFile, background->size()));
    applyText(caption_, look.caption);

    if (look.pageBackground) {
        // Colour and Picture exclude each other, and None hides both, since neither comparison
        // holds.
        pageBorder_->setVisible(*look.pageBackground == PageBackground::Colour);
        for (QLabel* background : backgrounds_)
            background->setVisible(*look.pageBackground == PageBackground::Picture);
    }
    showIf(look.pictureBorder, {pictureBorder_}, look.pictureBorder.value_or(true));
    showIf(look.datesBackground, {datesBackground_}, look.datesBackground.value_or(true));
    showIf(look.weekdayBar, {weekdayBar_}, look.weekdayBar.value_or(true));
    // showIf takes an initializer list, which the vector of lines can't be passed as.
    if (look.gridShown) {
        for (QWidget* line : gridLines_)
            line->setVisible(*look.gridShown);
    }

    for (int i = 0; i < 3; ++i) {
        applyText(company_[i], look.company[i]);
        // QStringList::value gives an empty string past the end, so a short list blanks the
        // remaining lines.
        company_[i]->setText(companyLines.value(i));
    }
    showIf(look.neighbourMonths, {previousMonth_, nextMonth_}, look.neighbourMonths.value_or(true));
}

void SampleMonth::setTitle(const QString& title) { title_->setText(title); }

// With no picture the pixmap is cleared and the grey fill from build shows.
void SampleMonth::setPhoto(const QString& file) { photo_->setPixmap(stretchedTo(file, photo_->size())); }

void SampleMonth::setCaption(const QString& caption) { caption_->setText(caption); }

}  // namespace orl::preview
