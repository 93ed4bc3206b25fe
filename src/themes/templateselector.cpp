/*
 * Builds the calendar theme editor: option groups and text tabs on the left, a sample calendar
 * page on the right. The theme row supplies the sample's colours, typefaces and background
 * picture; the caller's `cwallimages` row supplies the caption and imprint words, provided it
 * belongs to the project. Clicks on most wired parts of the sample lead to the same theme fields
 * as the controls, but clicks on the imprint lines open the company information screen. Painting
 * sets what the parts look like, and a separate step decides which of them are visible.
 */
#include "themes/templateselector.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "shell/englishmonths.h"
#include "themes/calendarsample.h"
#include "themes/previewparts.h"
#include "themes/themetable.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::themes {

namespace {

QColor colourFrom(const tables::Table& t, const ColourFields& f)
{
    const ui::Rgb c = colourOf(t, f);
    return QColor(c.red, c.green, c.blue);
}

QLabel* heading(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

templateselector::templateselector(const ui::Context& context, const QVariantList& values,
                                   tables::Session& callerTables, QWidget* parent, const QString& project,
                                   ThemeLinks links)
    : ThemeEditor(context, values, callerTables, parent, "templateselector", "Edit Calendar Theme",
                  {.closeBoxRecords = true, .givesName = true}),
      project_(project),
      links_(std::move(links))
{
    // The sample and the swatches must exist before start(), since painting and visibility use
    // them without a null test.
    buildControls();
    // The photo is set once, from the second opening value; paintSample leaves it alone.
    sample_->photo->setFile(pictureFile(openingValue(1).toString()));
    start(openingValue(0).toInt());
}

void templateselector::buildControls()
{
    sample_ = new CalendarSample(this);
    // Needs only the sample just created, not the controls that follow.
    wireSample();

    auto* controls = new QVBoxLayout;
    controls->addWidget(identityControls());
    controls->addSpacing(6);
    controls->addWidget(heading(" Calendar Theme  ", this));
    controls->addWidget(calendarThemeGroups());
    controls->addSpacing(6);
    controls->addWidget(heading(" Calendar Text  ", this));
    controls->addWidget(calendarTextTabs());
    controls->addStretch(1);
    controls->addWidget(steppingButtons());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addLayout(controls, 1);
    layout->addWidget(sample_, 0, Qt::AlignTop);
}

// The swatches and the image button are kept in members as well as placed in their groups, because
// applyVisibility hides each one when its option does not use it.
QWidget* templateselector::calendarThemeGroups()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    backgroundSwatch_ = swatch("backgroundSwatch", shape::background);
    selectImage_ = selectImageButton();
    layout->addWidget(optionGroupBox("Calendar Background", "background", option::background,
                                     {"Color", "Image", "None"},
                                     {backgroundSwatch_, selectImage_, helpPicture(Help::Background)}));
    borderSwatch_ = swatch("photoBorderSwatch", shape::pictureBorder);
    layout->addWidget(optionGroupBox("Border Around Image", "photoBorderOption", option::pictureBorder,
                                     {"Color", "None"}, {borderSwatch_}));
    datesSwatch_ = swatch("datesRectangleSwatch", shape::datesRectangle);
    layout->addWidget(optionGroupBox("Background Rectangle ", "datesRectangleOption", option::datesRectangle,
                                     {"Color", "None"}, {datesSwatch_}));
    weekdaySwatch_ = swatch("weekdayRectangleSwatch", shape::weekdayRectangle);
    layout->addWidget(optionGroupBox("Weekday Rectangle ", "weekdayRectangleOption", option::weekdayRectangle,
                                     {"Color", "None"}, {weekdaySwatch_}));
    gridSwatch_ = swatch("gridSwatch", shape::grid);
    layout->addWidget(optionGroupBox("Grid Lines ", "gridLinesOption", option::gridLines, {"Color", "None"},
                                     {gridSwatch_}));
    return box;
}

QWidget* templateselector::calendarTextTabs()
{
    struct Row {
        const char* caption;
        const char* key;
        TextElement element;
    };
    // Stacks each caption above its text controls. The page's layout is a QVBoxLayout, which the
    // casts further down depend on.
    auto page = [this](const std::vector<Row>& rows) {
        auto* page = new QWidget(this);
        auto* layout = new QVBoxLayout(page);
        for (const Row& r : rows) {
            layout->addWidget(new QLabel(r.caption, page));
            layout->addWidget(textElementRow(r.key, r.element));
        }
        return page;
    };

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("calendarText");
    // All three tab captions in full.
    tabs->setUsesScrollButtons(false);
    QWidget* caption = page({{"Image Caption", "caption", text::caption}});
    // The option goes below the caption's text row on the same page. The cast is needed because
    // layout() returns the general QLayout type, which has no addStretch().
    static_cast<QVBoxLayout*>(caption->layout())
        ->addWidget(optionGroupBox("Display Previous and Next Months on Bottom", "previousNextOption",
                                   option::previousNextMonths, {"Yes", "No"}));
    static_cast<QVBoxLayout*>(caption->layout())->addStretch(1);
    tabs->addTab(caption, "Caption / Etc");
    // Each key is handed on with its element to textElementRow. paintSample applies neither
    // `text::dayTexts` nor `text::year`, so it does not carry changes in those two rows to the
    // sample.
    tabs->addTab(page({{"Year and Month Text ", "month", text::month},
                       {"Weekday  Text  ", "weekday", text::weekday},
                       {"Day Numbers Text ", "dayNumbers", text::dayNumbers},
                       {"Event Text  ", "eventText", text::dayTexts},
                       {"Year Text For Annual Style Only", "year", text::year}}),
                 "Year, Weekday, Etc");
    tabs->addTab(page({{"Line 1:", "imprintLine1", text::imprintLine1},
                       {"Line 2 and 3:", "imprintLines23", text::imprintLines23},
                       {"Line 4:", "imprintLine4", text::imprintLine4}}),
                 "Imprint Text on Bottom");
    return tabs;
}

// Ties the sample's parts to theme fields once, at construction. The parts are reused by every
// later repaint, so the ties need no renewal.
void templateselector::wireSample()
{
    CalendarSample& s = *sample_;
    colourTarget(s.backgroundArea, shape::background);
    for (PictureBox* picture : s.backgroundPictures)
        pictureTarget(picture);
    colourTarget(s.photoBorder, shape::pictureBorder);
    colourTarget(s.datesRectangle, shape::datesRectangle);
    colourTarget(s.weekdayRectangle, shape::weekdayRectangle);
    // All the grid lines lead to the same colour fields, so a click on any of them changes the
    // colour of the whole grid. Weekdays and day numbers work the same way.
    for (ColourBox* line : s.gridLines)
        colourTarget(line, shape::grid);
    colourTarget(s.month, text::month.colour);
    for (SampleText* weekday : s.weekdays)
        colourTarget(weekday, text::weekday.colour);
    for (SampleText* day : s.dayNumbers)
        colourTarget(day, text::dayNumbers.colour);
    colourTarget(s.caption, text::caption.colour);
    // A click here edits the words and not the colour; the imprint colours are reached through the
    // text tab.
    for (SampleText* imprint : {s.imprintLine1, s.imprintLine2, s.imprintLine4})
        connect(imprint, &SampleText::clicked, this, &templateselector::openCompanyInformation);
}

QWidget* templateselector::previewArea() const { return sample_; }

// Gives null when the table is not there, when its cursor stands on no row, or when the row
// belongs to another project. Callers then show blanks and open nothing.
const tables::Table* templateselector::wallRow() const
{
    const tables::Table* wall = tables().find("cwallimages");
    if (!wall || wall->eof() || wall->bof())
        return nullptr;
    // A blank project name turns the comparison off, so any current row is accepted.
    if (!project_.trimmed().isEmpty() && !tables::sameName(wall->text("wl_calname"), project_))
        return nullptr;
    return wall;
}

// Takes looks from the theme row and words from the wall row. Without a wall row the sample is
// still fully coloured, only its caption and imprint lines are empty.
void templateselector::paintSample(const tables::Table& t)
{
    CalendarSample& s = *sample_;
    const tables::Table* wall = wallRow();
    // Stands in for a null test at each field below.
    auto wallText = [wall](const char* field) { return wall ? wall->trimmed(field) : QString(); };
    auto style = [&t](SampleText* sample, const TextElement& e) {
        sample->setColour(colourFrom(t, e.colour));
        sample->setFace(t.trimmed(e.font));
    };

    // The path is worked out once and given to every background picture, including while the
    // option hides them.
    const QString background = pictureFile(t.text("imagem"));
    for (PictureBox* picture : s.backgroundPictures)
        picture->setFile(background);
    s.backgroundArea->setColour(colourFrom(t, shape::background));
    s.photoBorder->setColour(colourFrom(t, shape::pictureBorder));
    s.datesRectangle->setColour(colourFrom(t, shape::datesRectangle));
    s.weekdayRectangle->setColour(colourFrom(t, shape::weekdayRectangle));
    // The weekday bar has a one-pixel outline in the grid's colour, so a new grid colour shows
    // here as well as on the lines.
    s.weekdayRectangle->setOutline(colourFrom(t, shape::grid), 1);
    for (ColourBox* line : s.gridLines)
        line->setColour(colourFrom(t, shape::grid));

    // The month sample always names this month in English.
    s.month->setText(shell::englishMonthName(QDate::currentDate().month()));
    style(s.month, text::month);
    // Only colour and typeface change for the weekdays and day numbers; their texts are not set
    // here.
    for (SampleText* weekday : s.weekdays)
        style(weekday, text::weekday);
    for (SampleText* day : s.dayNumbers)
        style(day, text::dayNumbers);

    s.caption->setText(wallText("wl_caption"));
    style(s.caption, text::caption);
    s.imprintLine1->setText(wallText("wl_co1txt"));
    style(s.imprintLine1, text::imprintLine1);
    s.imprintLine2->setText(wallText("wl_co2txt"));
    style(s.imprintLine2, text::imprintLines23);
    s.imprintLine4->setText(wallText("wl_co4txt"));
    style(s.imprintLine4, text::imprintLine4);
    // The hand appears only when a click would do something: openCompanyInformation returns at
    // once without a wall row.
    const Qt::CursorShape imprintCursor = wall ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (SampleText* imprint : {s.imprintLine1, s.imprintLine2, s.imprintLine4})
        imprint->setCursor(imprintCursor);
}

void templateselector::applyVisibility(const tables::Table& t)
{
    CalendarSample& s = *sample_;
    const bool colour = isChosen(t, option::background, option::kColour);
    const bool image = isChosen(t, option::background, option::kImage);
    // Unlike the other options, "None" has a part of its own: the page outline is shown in place
    // of the colour area or the pictures.
    const bool none = isChosen(t, option::background, option::kNone);
    s.backgroundArea->setVisible(colour);
    backgroundSwatch_->setVisible(colour);
    for (PictureBox* picture : s.backgroundPictures)
        picture->setVisible(image);
    selectImage_->setVisible(image);
    s.pageOutline->setVisible(none);

    // Here and below, 0 is the first caption of the group: "Color", or "Yes" for the small months.
    // Each part is switched together with its swatch, so a colour that is not in use cannot be
    // picked from the controls. The theme row is only read, so the hidden colour is kept.
    const bool border = isChosen(t, option::pictureBorder, 0);
    s.photoBorder->setVisible(border);
    borderSwatch_->setVisible(border);
    const bool dates = isChosen(t, option::datesRectangle, 0);
    s.datesRectangle->setVisible(dates);
    datesSwatch_->setVisible(dates);
    const bool weekdayBar = isChosen(t, option::weekdayRectangle, 0);
    s.weekdayRectangle->setVisible(weekdayBar);
    weekdaySwatch_->setVisible(weekdayBar);
    const bool grid = isChosen(t, option::gridLines, 0);
    for (ColourBox* line : s.gridLines)
        line->setVisible(grid);
    gridSwatch_->setVisible(grid);
    // This option has no swatch, so only the two small months on the sample change.
    const bool smallMonths = isChosen(t, option::previousNextMonths, 0);
    s.previousMonth->setVisible(smallMonths);
    s.nextMonth->setVisible(smallMonths);
}

void templateselector::openCompanyInformation()
{
    // The row is looked up at the moment of the click, not remembered from the last painting, so
    // the values match where the cursor stands now.
    const tables::Table* wall = wallRow();
    if (!wall)
        return;
    // The fields are copied into the list before the child screen opens, so it starts from values
    // and not from the row itself.
    const QVariantList values{wall->trimmed("wl_calname"), wall->integer("wl_month"), wall->integer("wl_styear")};
    // The lambda owns the screen and destroys it on leaving, so the screen must not be used once
    // openChild has returned. A null result from the link opens nothing.
    guarded([&] {
        std::unique_ptr<ui::Screen> screen = links_.companyInformation(context(), values, this);
        if (screen)
            openChild(*screen);
    });
}

}  // namespace orl::themes
