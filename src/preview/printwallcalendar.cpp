/*
 * Lets the user choose a page of a wall calendar, shows it on a sample and offers the buttons that
 * preview or write it. The controls are built first; open() then reads the passed values, sets the
 * mode, fills the month list and shows the first page. A picked month goes through
 * showPageOnSample(), which makes the page row and its theme current and paints the sample from
 * them. Clicks on parts of the sample change colours in that same theme row, so the current rows
 * of the page and theme tables link all these steps.
 */
#include "preview/printwallcalendar.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/table.h"
#include "platform/ui/colour.h"
#include "platform/ui/services.h"
#include "preview/samplemonth.h"
#include "preview/screenpicture.h"
#include "shell/basecontrols.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orl::preview {

namespace {

// Captions and names run in the order of the button ids 0 to 3, which setMode() receives as Mode
// values; moving an entry means moving it in both lists and in Mode.
const char* const kModeCaptions[] = {"Preview All Months", "Preview One Month", "Cover", "Back Cover"};
const char* const kModeNames[] = {"optAllMonths", "optOneMonth", "optCover", "optBackCover"};

const QString kNotice = QStringLiteral(
    "Notice: When you preview your pages, you probably see a white border around the edge of the "
    "page.   When you compile your calendar and send it to us for printing, the white border is "
    "removed and your pages will bleed to the edge.");

}  // namespace

// `today` is used only where the opener passed no usable month or no year.
printwallcalendar::printwallcalendar(const ui::Context& context, QVariantList values, QWidget* parent,
                                     QDate today)
    : PreviewScreen(context, std::move(values), parent)
{
    setObjectName("printwallcalendar");
    setWindowTitle("Preview / Print Wall Calendar");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setSizeGripEnabled(true);
    // open() sets visibility, fills the list and paints the sample, so the controls must exist
    // before it runs.
    buildControls();
    runAction([this, today] { open(today); });
}

printwallcalendar::~printwallcalendar() = default;

QPushButton* printwallcalendar::button(const QString& name, const QString& caption,
                                       void (printwallcalendar::*work)())
{
    // The method pointer is called through actionButton(), so each of these buttons reports its
    // faults in the way of runAction().
    return actionButton(name, caption, {}, [this, work] { (this->*work)(); });
}

QFrame* printwallcalendar::buildPanel(const QString& name, const QString& caption, const QString& picture,
                                      std::initializer_list<QPushButton*> buttons)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The panel may be squeezed in height but does not grow past what it needs, which leaves spare
    // room to the stretch below the panels.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(panel);
    auto* title = new shell::slabel(caption, panel);
    title->setObjectName(name + "Caption");
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    auto* sample = new QLabel(panel);
    sample->setObjectName(name + "Picture");
    showScreenPicture(sample, pictureFile(picture), QSize(120, 90));
    row->addWidget(sample);
    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* b : buttons) {
        // The buttons were made as children of the screen; as children of the panel they disappear
        // with it when setMode() hides it.
        b->setParent(panel);
        buttonColumn->addWidget(b);
    }
    buttonColumn->addStretch();
    row->addLayout(buttonColumn, 1);
    column->addLayout(row);
    return panel;
}

QWidget* printwallcalendar::buildModes()
{
    auto* box = new QGroupBox(this);
    box->setObjectName("Optiongroup1");
    auto* column = new QVBoxLayout(box);
    modes_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        modeButtons_[i] = new QRadioButton(QString::fromLatin1(kModeCaptions[i]), box);
        modeButtons_[i]->setObjectName(QString::fromLatin1(kModeNames[i]));
        // The id is the button's place in the row, so a click on the third button gives 2.
        modes_->addButton(modeButtons_[i], i);
        column->addWidget(modeButtons_[i]);
    }
    // The signal follows clicks only, so the setChecked() call inside setMode() does not start it
    // again.
    connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { setMode(Mode(id)); });
    return box;
}

void printwallcalendar::buildControls()
{
    const QString printPicture = pictureFile("images\\print.jpg");

    // The buttons come before the panels, because buildPanel() takes them ready made.
    auto* photoPreview = button("photoPreview", "  Preview / Print", &printwallcalendar::previewPhotoPage);
    photoPdf_ = button("photoPdf", "Create PDF", &printwallcalendar::createPhotoPdf);
    auto* datesPreview = button("datesPreview", " Preview / Print", &printwallcalendar::previewDatesPage);
    datesPdf_ = button("datesPdf", "Create PDF", &printwallcalendar::createDatesPdf);
    coverPreview_ = button("coverPreview", "  Preview / Print Cover", &printwallcalendar::previewCover);
    coverPdf_ = button("coverPdf", "Create Cover PDF", &printwallcalendar::createCoverPdf);
    backCoverPreview_ = button("backCoverPreview", "  Preview / Print Back Cover",
                               &printwallcalendar::previewBackCover);
    for (QPushButton* b : {photoPreview, datesPreview, coverPreview_, backCoverPreview_})
        showButtonPicture(b, printPicture);

    photoPanel_ = buildPanel("photoPanel", "  Photo Page", "images\\wall1.jpg", {photoPreview, photoPdf_});
    datesPanel_ = buildPanel("datesPanel", "  Dates Page", "images\\wall1dates.jpg", {datesPreview, datesPdf_});
    coverPanel_ = buildPanel("coverPanel", "  Cover ", "images\\cover1.jpg",
                             {coverPreview_, coverPdf_, backCoverPreview_});

    monthList_ = new QComboBox(this);
    monthList_->setObjectName("monthList");
    monthList_->installEventFilter(this);
    connect(monthList_, &QComboBox::activated, this,
            [this](int index) { runAction([this, index] { pickMonth(index + 1); }); });

    sample_ = new SampleMonth(this);
    // Each clickable part of the sample names the three theme fields, red, green and blue, that
    // hold its colour.
    connect(sample_, &SampleMonth::dayColourClicked, this,
            [this] { runAction([this] { pickColour("adatpenr", "adatpeng", "adatpenb"); }); });
    connect(sample_, &SampleMonth::pageBorderClicked, this,
            [this] { runAction([this] { pickColour("bordercolr", "bordercolg", "bordercolb"); }); });
    connect(sample_, &SampleMonth::pictureBorderClicked, this,
            [this] { runAction([this] { pickColour("imagebordr", "imagebordg", "imagebordb"); }); });
    connect(sample_, &SampleMonth::gridLineClicked, this,
            [this] { runAction([this] { pickColour("gridred", "gridgreen", "gridblue"); }); });
    connect(sample_, &SampleMonth::companyLineClicked, this, [this] { runAction([this] { openCompanyDialog(); }); });

    // The sample stands on its shadow, offset down and to the right.
    auto* sampleArea = new QWidget(this);
    // The area is larger than the sample by the shadow's offset of 12. For a sample of 400 by 300
    // it is 412 by 312, and the shadow, starting at 12, 12, ends exactly at its edge.
    sampleArea->setFixedSize(sample_->width() + 12, sample_->height() + 12);
    auto* shadow = new QLabel(sampleArea);
    shadow->setObjectName("shadowPicture");
    shadow->setGeometry(12, 12, sample_->width(), sample_->height());
    showScreenPicture(shadow, pictureFile("images\\shadow.jpg"), shadow->size(), true);
    // The sample joins the area after the shadow, which stacks it on top; in the other order the
    // shadow would cover it.
    sample_->setParent(sampleArea);
    sample_->move(0, 0);

    QPushButton* close = closeButton();
    close->setToolTip("Close");

    auto* notice = new shell::slabel(kNotice, this);
    notice->setObjectName("noticeLabel");
    notice->setWordWrap(true);

    auto* controls = new QVBoxLayout;
    controls->addWidget(buildModes());
    controls->addWidget(monthList_);
    controls->addWidget(photoPanel_);
    controls->addWidget(datesPanel_);
    controls->addWidget(coverPanel_);
    controls->addStretch();
    controls->addWidget(notice);
    controls->addWidget(close, 0, Qt::AlignRight);

    auto* page = new QHBoxLayout(this);
    page->addWidget(sampleArea, 0, Qt::AlignTop);
    page->addLayout(controls, 1);
}

void printwallcalendar::setMode(Mode mode)
{
    mode_ = mode;
    // Checks the button too, since open() sets the mode without a click.
    modeButtons_[int(mode)]->setChecked(true);
    // The two month modes share the photo and dates panels, and the two covers share the cover
    // panel. One month adds the list and the PDF buttons; all months shows the panels without
    // them. Within the cover panel the mode decides which buttons are seen, so the front cover has
    // two and the back cover one.
    const bool months = mode == Mode::AllMonths || mode == Mode::OneMonth;
    const bool one = mode == Mode::OneMonth;
    const bool cover = mode == Mode::Cover;
    monthList_->setVisible(one);
    photoPanel_->setVisible(months);
    datesPanel_->setVisible(months);
    photoPdf_->setVisible(one);
    datesPdf_->setVisible(one);
    coverPanel_->setVisible(!months);
    coverPreview_->setVisible(cover);
    coverPdf_->setVisible(cover);
    backCoverPreview_->setVisible(mode == Mode::BackCover);
}

void printwallcalendar::open(QDate today)
{
    calendar::MonthContext& m = month();
    m.calname = openingValue(0).toString();
    values().set("coverstyle", openingValue(1).toString());
    values().set("backcoverstyle", openingValue(2).toString());
    values().set("stylepick", openingValue(3).toString());
    values().set("sbackstyle", openingValue(6).toString());
    // The values keep this pointer, so the pictures must live as long as they do. A second call of
    // open() would add the source twice.
    values().addSource(&dayPictures_);
    int opening = openingValue(4).toInt();
    m.startyear = openingValue(5).toInt();

    // One month is the starting mode, and only the passed numbers 0 and 13 change it, to the cover
    // and the back cover.
    setMode(Mode::OneMonth);
    if (opening == 0)
        setMode(Mode::Cover);
    else if (opening == 13)
        setMode(Mode::BackCover);
    // This has to follow the choice of mode, because it overwrites the 0 that stands for the
    // cover. Opened with 0 in May, the screen is in cover mode with month 5 picked.
    if (opening < 1)
        opening = today.month();
    // A year of 0 means that none was passed, or that the value was not a number.
    if (m.startyear == 0)
        m.startyear = today.year();
    m.smonth = QString::number(opening);

    calendar::restrictToProject(table("phonenumbers"), "calname", m.calname);
    calendar::restrictToProject(table("cwallimages"), "wl_calname", m.calname);

    // Both calls work on the context, so the project name, year and month above must be set by
    // now, and the names must be loaded before the list is filled.
    calendar::loaddays(m);
    calendar::loadmonths(m);
    monthList_->clear();
    for (int i = 1; i <= 12; ++i)
        monthList_->addItem(m.amonth.get(i).trimmed());

    // A month that forms no date (the rear cover's 13) picks none.
    const bool valid = calendar::isCalendarMonth(opening);
    m.pickedmonth = valid ? calendar::englishMonthName(opening) : QString();
    m.pickedmonthnumber = valid ? opening : 0;
    // With no month picked the number is 0 and the index -1, which leaves the list without a
    // selection.
    monthList_->setCurrentIndex(m.pickedmonthnumber - 1);

    showPageOnSample(m.pickedmonthnumber);
}

bool printwallcalendar::makePageRowCurrent(int page)
{
    // False means that the project has no such row, and the table is then past its end.
    return goToNumberedRow(table("cwallimages"), "wl_month", page);
}

int printwallcalendar::yearOfMonth(int m)
{
    // Start month and year come from whichever page row is current, so a caller has to have a row
    // of this project in place.
    tables::Table& page = table("cwallimages");
    return calendar::yearOfCalendarMonth(m, calendar::monthNumberOfEnglishName(page.trimmed("wl_stmonth")),
                                         page.integer("wl_styear"));
}

// The page row, its theme and its photo and caption on the sample, with
// the English name of the month as the title.
void printwallcalendar::showPageOnSample(int page)
{
    makePageRowCurrent(page);
    tables::Table& row = table("cwallimages");
    sample_->setTitle(calendar::englishMonthName(page));
    // The theme must be current before repaintpage(), which reads its colours and background. When
    // no theme has this name the sample keeps its former look, while title, photo and caption
    // still change.
    makeThemeCurrent(row.text("wl_theme"));
    repaintpage();
    sample_->setPhoto(pictureFile(row.text("wl_img1")));
    sample_->setCaption(row.trimmed("wl_caption"));
}

void printwallcalendar::pickMonth(int row)
{
    // Anything outside 1 to 12 is ignored and the former pick stays.
    if (!calendar::isCalendarMonth(row))
        return;
    calendar::MonthContext& m = month();
    // Number, name and sample change at once; the year and the day grids follow when the list
    // loses the focus, in monthListLeft().
    m.pickedmonthnumber = row;
    m.pickedmonth = m.amonth.get(row);
    monthList_->setCurrentIndex(row - 1);
    showPageOnSample(row);
}

void printwallcalendar::monthListLeft()
{
    // With nothing selected, as after opening on the back cover, the index is -1, the row is 0 and
    // the context stays as it is.
    const int row = monthList_->currentIndex() + 1;
    if (!calendar::isCalendarMonth(row))
        return;
    calendar::MonthContext& m = month();
    m.pickedmonthnumber = row;
    // The year goes in before the days are loaded, since loaddays() is given only the context.
    m.startyear = yearOfMonth(row);
    calendar::loaddays(m);
}

bool printwallcalendar::eventFilter(QObject* watched, QEvent* event)
{
    // The other controls and events pass through untouched, and this one is handed on too, so the
    // list still sees it.
    if (watched == monthList_ && event->type() == QEvent::FocusOut)
        runAction([this] { monthListLeft(); });
    return PreviewScreen::eventFilter(watched, event);
}

void printwallcalendar::repaintpage()
{
    // Without a theme row the sample keeps what it shows.
    if (!hasCurrentTheme())
        return;
    tables::Table& days = table("days");
    // The company lines are read from the first row of this table, and other work may have left it
    // elsewhere.
    days.first();
    const SampleLook look = sampleLookOf(table("csettings"));
    // Look, company lines and background go to the sample in one call, so a changed colour
    // repaints it as a whole.
    sample_->apply(look, companyLinesOf(days), pictureFile(look.backgroundPicture));
}

void printwallcalendar::pickColour(const char* red, const char* green, const char* blue)
{
    // A picked colour belongs to a theme row; without one there is nowhere to keep it.
    if (!hasCurrentTheme())
        return;
    tables::Table& theme = table("csettings");
    // The three fields are packed into one number for the picker, so it gets the present colour
    // along with the request.
    const int picked = services().pickColor(ui::colorNumber(theme.integer(red), theme.integer(green),
                                                            theme.integer(blue)));
    // A negative answer means that no colour was chosen, and the theme row keeps its fields.
    // Otherwise the number is split back into its three parts; the row belongs to the theme, so
    // the new colour holds for each page that names it.
    if (picked >= 0) {
        const ui::Rgb c = ui::splitColor(picked);
        theme.replace(red, c.red);
        theme.replace(green, c.green);
        theme.replace(blue, c.blue);
    }
    repaintpage();
}

void printwallcalendar::openCompanyDialog()
{
    // Without a function to make the dialog, a click on the company line does nothing.
    if (!companyDialog_)
        return;
    const calendar::MonthContext& m = month();
    // The dialog is opened for the project, month number and year that the context holds now, and
    // an empty result is passed over.
    auto dialog = companyDialog_(context(), {m.calname, m.pickedmonthnumber, m.startyear}, this);
    if (dialog)
        openChild(*dialog);
}

}  // namespace orl::preview
