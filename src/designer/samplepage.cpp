/*
 * The sample page is a set of child widgets at fixed places, made once in the constructor;
 * applying a look recolours them, shows or hides some and puts their stacking right. Its
 * background is a widget of its own whose two layers cover the same area, and the picture's copy
 * is made again when the file or the size changes. Where the look leaves a choice unset, the
 * visibility stays as it was. Clicks leave as signals, and nothing here changes the theme in
 * answer to them.
 */
#include "designer/samplepage.h"

#include "designer/picturecopies.h"
#include "platform/ui/clickablelabel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace orl::designer {

namespace {

// An invalid `edge`, the default, means no border. The colours are written as #rrggbb, so any
// alpha they carry is dropped.
void fill(QWidget* w, const QColor& fill, const QColor& edge = {})
{
    w->setStyleSheet(edge.isValid()
                         ? QStringLiteral("background: %1; border: 1px solid %2;").arg(fill.name(), edge.name())
                         : QStringLiteral("background: %1; border: none;").arg(fill.name()));
}

// The size is in pixels, like the page's geometry, so the text fits its boxes the same way
// whatever the screen's font resolution.
void colourText(QLabel* label, const preview::SampleText& text, int pixelSize, bool bold)
{
    QFont font(text.font.isEmpty() ? QStringLiteral("Arial") : text.font);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.color.name()));
}

const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

ThemeBackground::ThemeBackground(const QString& namePrefix, QWidget* parent) : QWidget(parent)
{
    colour_ = new QFrame(this);
    colour_->setObjectName(namePrefix + "Background");
    pictureBox_ = new QLabel(this);
    pictureBox_->setObjectName(namePrefix + "BackgroundPicture");
    pictureBox_->setScaledContents(true);
    pictureBox_->hide();
    // Mouse events pass through both layers to this widget, whose release handler emits the click.
    colour_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictureBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ThemeBackground::apply(const preview::SampleLook& look, const QString& pictureFile)
{
    fill(colour_, look.pageBorderFill);
    setPicture(pictureFile);
    // Unset, both layers keep their visibility, though the colour and the picture above are
    // already the new ones. Set to anything but colour or picture, it hides both.
    if (look.pageBackground) {
        colour_->setVisible(*look.pageBackground == preview::PageBackground::Colour);
        pictureBox_->setVisible(*look.pageBackground == preview::PageBackground::Picture);
    }
}

void ThemeBackground::setPicture(const QString& pictureFile)
{
    picture_ = pictureFile;
    showPicture();
}

void ThemeBackground::setColour(const QColor& colour) { fill(colour_, colour); }

void ThemeBackground::setShown(bool colour, bool picture)
{
    colour_->setVisible(colour);
    pictureBox_->setVisible(picture);
}

// isHidden tells the layer's own setting, so the answer holds before the page is on screen, when
// isVisible would still be false.
bool ThemeBackground::colourShown() const { return !colour_->isHidden(); }
bool ThemeBackground::pictureShown() const { return !pictureBox_->isHidden() && !picture_.isEmpty(); }

void ThemeBackground::showPicture()
{
    const QImage copy = copyFor(picture_, size(), Fit::Stretch);
    // A null copy sets an empty pixmap, so the picture shown before does not linger.
    pictureBox_->setPixmap(copy.isNull() ? QPixmap() : QPixmap::fromImage(copy));
}

void ThemeBackground::resizeEvent(QResizeEvent*)
{
    // No layout manages the layers, so they follow the size by hand, and the copy is made again
    // for the new box.
    colour_->setGeometry(rect());
    pictureBox_->setGeometry(rect());
    showPicture();
}

void ThemeBackground::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

SamplePage::SamplePage(QWidget* parent) : QWidget(parent)
{
    setFixedSize(300, 200);
    background_ = new ThemeBackground(QStringLiteral("sample"), this);
    background_->setGeometry(rect());

    pageName_ = new QLabel(this);
    pageName_->setObjectName("labelm");
    pageName_->setAlignment(Qt::AlignCenter);
    pageName_->setGeometry(10, 12, 280, 40);

    datesRectangle_ = new QFrame(this);
    datesRectangle_->setObjectName("sampleDatesRectangle");
    datesRectangle_->setGeometry(10, 60, 280, 120);

    weekdayBar_ = new QFrame(this);
    weekdayBar_->setObjectName("sampleWeekdayBar");
    weekdayBar_->setGeometry(10, 60, 280, 20);

    const int cell = 40;
    // Seven cells of 40 fill the 280 pixels from 10 to 290. The third weekday (i = 2) starts at
    // 90; its day number starts at 93, three pixels in and two below the bar, and its width of 36
    // ends it before the next cell.
    for (int i = 0; i < 7; ++i) {
        auto* name = new QLabel(QString::fromLatin1(kWeekdays[i]).left(3), this);
        name->setObjectName(QStringLiteral("sampleWeekday%1").arg(i + 1));
        name->setToolTip(QString::fromLatin1(kWeekdays[i]));
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(10 + i * cell, 60, cell, 20);
        weekdays_[i] = name;

        auto* day = new ui::ClickableLabel(QString::number(i + 1), this);
        day->setObjectName(QStringLiteral("sampleDay%1").arg(i + 1));
        day->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        day->setGeometry(13 + i * cell, 82, cell - 4, 24);
        day->setToolTip(QStringLiteral("Click to choose the colour of the day numbers"));
        connect(day, &ui::ClickableLabel::clicked, this, [this, i] { emit dayNumberClicked(i + 1); });
        days_[i] = day;
    }
    // Six lines part the seven cells, at x = 50 up to x = 250. They run from the bar's lower edge
    // at 80 to the rectangle's at 180.
    for (int i = 0; i < 6; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("sampleGridLine%1").arg(i + 1));
        line->setGeometry(10 + (i + 1) * cell, 80, 1, 100);
        gridLines_[i] = line;
    }
    setPageName(QString());
}

void SamplePage::apply(const preview::SampleLook& look, const QString& backgroundFile)
{
    background_->apply(look, backgroundFile);
    colourText(pageName_, look.title, 26, true);
    fill(weekdayBar_, look.weekdayBarFill, look.weekdayBarBorder);
    if (look.weekdayBar)
        weekdayBar_->setVisible(*look.weekdayBar);
    fill(datesRectangle_, look.datesBackgroundFill, look.gridLines);
    for (QLabel* name : weekdays_)
        colourText(name, look.weekdays, 11, false);
    for (QLabel* day : days_)
        colourText(day, look.dayNumbers, 15, true);
    for (QFrame* line : gridLines_)
        fill(line, look.gridLines);
    // Each call sends its widget beneath all its siblings, so the last one ends lowest: the
    // background, then the dates rectangle, then the bar, with labels and grid lines above. In
    // another order the rectangle or the background would cover what belongs on top of it.
    weekdayBar_->lower();
    datesRectangle_->lower();
    background_->lower();
}

void SamplePage::setPageName(const QString& name) { pageName_->setText(name); }
QString SamplePage::pageName() const { return pageName_->text(); }
bool SamplePage::weekdayBarShown() const { return !weekdayBar_->isHidden(); }

}  // namespace orl::designer
