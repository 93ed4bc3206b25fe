/*
 * Edits the small day pictures of a wall calendar, one month at a time. Choosing a tab runs
 * showMonth, which works out the year, fills the lists and day numbers and then loads the cells
 * from the picture store. Picking a picture takes two steps: pickCell notes the cell and opens the
 * dialog, and the next activation after the dialog has gone records the path through handBack. If
 * the tables fail to open, tablesReady_ stays false and showing a month, picking, removing and
 * saving do nothing.
 */
#include "daypictures/editdaypics.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/sidelist.h"
#include "pictures/buttonfaces.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/tables/text.h"
#include "platform/ui/picturewidget.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "shell/basecontrols.h"
#include "shell/monthgrid.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace orl::daypictures {

namespace {

constexpr int kWhite = 0xFFFFFF;

bool isMonth(int month) { return calendar::isCalendarMonth(month); }

// The lists keep carriage returns as their line ends; the boxes show lines.
QString shownLines(const QString& list)
{
    QString lines = list;
    lines.replace(QChar(13), QChar(10));
    return lines;
}

// A picture cell of the grid: a small copy of its picture, fitted with its
// proportions kept; a click picks one and a right click removes it.
ui::PictureWidget* dayCell(int cell, QWidget* parent)
{
    auto* picture = new ui::PictureWidget(ui::PictureFit::Keep, parent);
    picture->setObjectName(QStringLiteral("Image%1").arg(cell));
    picture->setToolTip(QStringLiteral("right click to remove image"));
    picture->setCursor(Qt::PointingHandCursor);
    picture->setMinimumSize(24, 18);
    return picture;
}

}  // namespace

editdaypics::editdaypics(const ui::Context& context, const QVariantList& values, QWidget* parent,
                         DayPictureDialogOpener opener)
    : ui::Screen(context, values, parent), opener_(std::move(opener)), ctx_(tables())
{
    setObjectName("editdaypics");
    setWindowTitle("Edit Calendar Thumbnails");
    setModal(true);
    setCarriesChangemade(true);

    ctx_.calname = openingValue(0).toString();
    smonth_ = openingValue(1).toInt();
    const int passedYear = openingValue(2).toInt();
    // A missing, zero or negative year falls back to the current one; findstartyear replaces it
    // when the project has a page row.
    ctx_.startyear = passedYear > 0 ? passedYear : QDate::currentDate().year();
    shared().qvbackcolor = kWhite;

    // The controls must exist before showMonth, which writes through the pointers that buildGrid
    // puts into cells_ and dayBoxes_.
    buildControls();
    openTables();
    ctx_.pickedmonthnumber = smonth_;
    // Pages 0 and 13 fail this test, so no tab is selected and the grid stays empty.
    if (tablesReady_ && isMonth(smonth_)) {
        monthTabs_->selectQuietly(smonth_);
        showMonth(smonth_);
    }
    // Also needed when no month was shown, as the year box would otherwise start blank.
    refresh();
}

editdaypics::~editdaypics() = default;

void editdaypics::openTables()
{
    try {
        for (const char* name : {"cwallimages", "cdata", "holidays", "dateset"})
            calendar::hostTable(tables(), name);
        // findstartyear reads the current row of this table without searching, so it relies on
        // this restriction to the project.
        calendar::restrictToProject(calendar::hostTable(tables(), "cwallimages"), "wl_calname", ctx_.calname);
        tables::Table& pictures = calendar::hostTable(tables(), "cdayimages");
        store_ = std::make_unique<MonthPictureStore>(pictures, paths());
        // loadimages fills only months that have a row, so all entries are emptied first.
        store_->initializeimages();
        // Must come before loadimages, which keys its entries by month alone and would mix in
        // other projects' pictures, and would blank missing paths in their rows too.
        calendar::restrictToProject(pictures, "di_calname", ctx_.calname);
        store_->loadimages();
        // Set last, so that a TableError from any step above leaves it false. store_ can already
        // exist by then, so it does not tell whether opening succeeded.
        tablesReady_ = true;
    } catch (const tables::TableError& e) {
        // The screen opens empty and writes nothing.
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

void editdaypics::buildControls()
{
    monthTabs_ = new shell::MonthTabStrip(shell::monthTabCaptions("June", "July"), this);
    monthTabs_->setObjectName("Pageframe8");
    connect(monthTabs_, &shell::MonthTabStrip::monthChosen, this, [this](int month) { showMonth(month); });
    connect(monthTabs_, &shell::MonthTabStrip::stripClicked, this, [this] {
        // The strip outside the tabs shows the month again, in the year it has.
        if (!isMonth(smonth_))
            return;
        // Unlike showMonth, this leaves mydates_ as it was loaded.
        findstartyear();
        paintcal();
        loadthumbnails();
    });

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(monthTabs_);
    left->addWidget(buildGrid(), 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(14);
    layout->addLayout(left, 1);
    layout->addWidget(buildSidePanel());
    resize(1180, 760);
}

QWidget* editdaypics::buildGrid()
{
    auto* page = new QWidget(this);
    page->setObjectName("Pageframe7");
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(6, 6, 6, 6);
    // MonthGrid calls this for its cells, numbered from 1, while cells_ counts from 0. The last
    // grid cell gets a plain widget and has no slot in cells_.
    auto* grid = new shell::MonthGrid(
        [this](int cell, QWidget* parent) -> QWidget* {
            if (cell > kPictureCells)
                return new QWidget(parent);  // grid cell 38 takes no picture
            ui::PictureWidget* picture = dayCell(cell, parent);
            connect(picture, &ui::PictureWidget::clicked, this, [this, cell] { pickCell(cell); });
            connect(picture, &ui::PictureWidget::rightClicked, this, [this, cell] { removeCell(cell); });
            cells_[cell - 1] = picture;
            return picture;
        },
        page);
    for (int day = 1; day <= 7; ++day)
        grid->heading(day)->setObjectName(QStringLiteral("Slabel%1").arg(day));
    // Day numbers cover the whole grid, including the cell without a picture. dayBoxes_ has 38
    // slots, so kCells must not grow past that.
    for (int cell = 1; cell <= shell::MonthGrid::kCells; ++cell)
        dayBoxes_[cell - 1] = grid->dayNumber(cell);
    frame->addWidget(grid);
    return page;
}

QWidget* editdaypics::buildSidePanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedWidth(300);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    const auto listBox = [&](const QString& caption, const QString& name) {
        column->addWidget(new shell::slabel(caption, panel));
        auto* box = new QPlainTextEdit(panel);
        box->setObjectName(name);
        box->setReadOnly(true);
        // Both lists have the same stretch, so they share the spare height of the panel equally.
        column->addWidget(box, 1);
        return box;
    };
    yourDates_ = listBox("Your Dates", "Edit2");
    holidayList_ = listBox("Holidays and Date Set Dates", "Edit1");

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new shell::slabel("Year:", panel));
    yearBox_ = new shell::stext(panel);
    yearBox_->setObjectName("Text3");
    // An empty box still counts as unfinished input here and can be typed, so takeTypedYear checks
    // the value again.
    yearBox_->setValidator(new QIntValidator(1, 9999, yearBox_));
    yearBox_->setMaxLength(4);
    yearBox_->setFixedWidth(70);
    // textEdited fires for the user's typing only; setText in refresh therefore does not come back
    // through takeTypedYear.
    connect(yearBox_, &QLineEdit::textEdited, this, [this] { takeTypedYear(); });
    yearRow->addWidget(yearBox_);
    yearRow->addStretch(1);
    column->addLayout(yearRow);
    auto* yearNote = new shell::slabel("If you change the year, you will need to reposition your images.", panel);
    yearNote->setWordWrap(true);
    column->addWidget(yearNote);

    auto* link = new ui::ClickableLabel("Also Get Holiday and Event Pictures Online", panel);
    link->setObjectName("Label40");
    link->setStyleSheet("color: #1a4fa0; text-decoration: underline;");
    connect(link, &ui::ClickableLabel::clicked, this, [this] { openPicturesSite(); });
    column->addWidget(link);
    auto* storeNote = new shell::slabel(
        QString("Holiday Pictures are stored in your %1 folder.").arg(QDir::toNativeSeparators(paths().dateImagesDir())),
        panel);
    storeNote->setWordWrap(true);
    column->addWidget(storeNote);

    auto* buttons = new QHBoxLayout;
    auto* saveButton = new shell::scommand("  Save", panel);
    saveButton->setObjectName("Command2");
    saveButton->setIcon(pictures::faceIcon(paths(), pictures::Face::Save));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    auto* closeButton = new shell::scommand("Close", panel);
    closeButton->setObjectName("Command1");
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);
    return panel;
}

// The order matters: findstartyear and loadlistbox read the month from ctx_, the day numbers and
// holidays depend on the year found, and loadthumbnails reads smonth_. A month outside 1 to 12
// leaves the screen as it is.
void editdaypics::showMonth(int month)
{
    if (!isMonth(month) || !tablesReady_)
        return;
    ctx_.pickedmonthnumber = month;
    smonth_ = month;
    monthTabs_->selectQuietly(month);
    findstartyear();
    calendar::clearthecal(*this);
    loadlistbox();
    paintcal();
    loadthumbnails();
}

// Sets ctx_.startyear to the year in which the picked month falls, not the year the calendar
// begins. For a calendar starting in September 2024, March (3 < 9) gives 2025 and October gives
// 2024.
void editdaypics::findstartyear()
{
    const tables::Table& pages = tables().table("cwallimages");
    if (pages.eof())
        return;  // no page row: the year stays as it is
    const int startMonth = calendar::monthNumberOfEnglishName(pages.text("wl_stmonth"));
    const int startYear = pages.integer("wl_styear");
    ctx_.startyear = ctx_.pickedmonthnumber < startMonth ? startYear + 1 : startYear;
}

// Collects the project's own day texts for the picked month into mydates_, which stays empty when
// no row matches. refresh puts the text into its box.
void editdaypics::loadlistbox()
{
    mydates_.clear();
    const int month = ctx_.pickedmonthnumber;
    bool found = false;
    calendar::forEachStoredRow(tables(), "cdata", [&](const tables::Table& row) {
        // The callback cannot end the walk, so found makes it pass over the rows after the first
        // match.
        if (found || row.integer("mo") != month || !tables::sameName(row.text("calname"), ctx_.calname))
            return;
        found = true;
        for (int day = 1; day <= kPictureCells; ++day) {
            const QString text = calendar::storedText(row, QStringLiteral("da%1").arg(day));
            // Month 6 with "Picnic" in da14 adds "6/14 Picnic" and a carriage return, which
            // shownLines later turns into a line feed.
            if (!tables::trimBlanks(text).isEmpty())
                mydates_ += QStringLiteral("%1/%2 ").arg(month).arg(day) + text + QChar(13);
        }
    });
}

// Passes this screen as the MonthPageHost, so the shared routine can reach the controls through
// the overrides below.
void editdaypics::paintcal() { calendar::paintcal(ctx_, *this); }

// Cells count from 1. An empty variant turns into an empty string and clears the box.
void editdaypics::showDayNumber(int cell, const QVariant& number)
{
    if (cell >= 1 && cell <= 38)
        dayBoxes_[cell - 1]->setText(number.toString());
}

void editdaypics::loadholidays()
{
    // Uses the year from ctx_, so findstartyear has to run before the holidays are loaded.
    ctx_.holidays = calendar::monthSideList(tables(), ctx_.startyear, ctx_.pickedmonthnumber);
}

void editdaypics::refresh()
{
    yourDates_->setPlainText(shownLines(mydates_));
    holidayList_->setPlainText(shownLines(ctx_.holidays));
    yearBox_->setText(QString::number(ctx_.startyear));
}

void editdaypics::loadthumbnails()
{
    if (!isMonth(smonth_) || !store_)
        return;
    // Every cell is set, even without a picture, so none from the month shown before is left
    // behind.
    for (int cell = 1; cell <= kPictureCells; ++cell) {
        const QString stored = store_->entry(smonth_, cell);
        // A blank entry and a path that does not resolve both end as an empty file name.
        const auto native = stored.trimmed().isEmpty() ? std::nullopt : paths().resolve(stored);
        cells_[cell - 1]->setFile(native.value_or(QString()));
    }
}

void editdaypics::takeTypedYear()
{
    bool whole = false;
    // Runs at each keystroke: typing 2025 sets 2, 20, 202 and then 2025. Empty text or 0 keeps the
    // last accepted year.
    const int year = yearBox_->text().toInt(&whole);
    // Only the year changes: the grid and the pictures stay until the next month.
    if (whole && year > 0)
        ctx_.startyear = year;
}

void editdaypics::openPicturesSite()
{
    ui::openSitePage(context(), paths::Site::Calendar, "holidayeventpictures.htm");
}

void editdaypics::pickCell(int cell)
{
    // Until a month is shown a cell has no month to name its file after.
    if (!tablesReady_ || !isMonth(smonth_) || cell < 1 || cell > kPictureCells)
        return;
    // A slot other than 0 marks a pick as pending. The month is kept with it, so the path is still
    // recorded under the month of the click if smonth_ changes meanwhile.
    whatimageslot_ = cell;
    pickMonth_ = smonth_;
    // Both flags are set before opener_ runs, because it may call back at once when no dialog
    // could be opened; setting them afterwards would leave dialogOpen_ true and the pick never
    // settled.
    dialogOpen_ = true;
    pickSaved_ = false;
    const QString target = dayPictureTarget(ctx_.calname, pickMonth_, cell);
    opener_(*this, target, [this](bool saved) {
        dialogOpen_ = false;
        pickSaved_ = saved;
    });
}

void editdaypics::handBack()
{
    // The first activation is the screen's own opening and has no pick to settle.
    if (initialactivate_) {
        initialactivate_ = false;
        return;
    }
    // A pick is settled once its dialog has gone; a path is recorded only
    // when the dialog saved the picture.
    if (whatimageslot_ == 0 || dialogOpen_)
        return;
    if (pickSaved_)
        store_->store(pickMonth_, whatimageslot_, dayPictureTarget(ctx_.calname, pickMonth_, whatimageslot_));
    // Reached only if store did not throw. After a TableError the pick stays pending and the next
    // activation tries it again.
    whatimageslot_ = 0;
    pickSaved_ = false;
}

void editdaypics::onActivated()
{
    if (!tablesReady_)
        return;
    try {
        handBack();
    } catch (const tables::TableError& e) {
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
    // Runs after a failed handBack as well, so the cells show what the store holds.
    loadthumbnails();
}

void editdaypics::removeCell(int cell)
{
    if (!tablesReady_ || !isMonth(smonth_))
        return;
    try {
        // remove clears the table field only, and loadimages then carries the blank into the
        // store's entries. Without that second call the picture would stay in its cell and the
        // next save would write its path back. The picture file itself is not deleted.
        store_->remove(smonth_, cell);
        store_->loadimages();
    } catch (const tables::TableError& e) {
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
    loadthumbnails();
    update();
}

void editdaypics::save()
{
    if (!tablesReady_)
        return;
    try {
        // Writes the store's entries for all months, not just the shown one.
        store_->save();
    } catch (const tables::TableError& e) {
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

}  // namespace orl::daypictures
