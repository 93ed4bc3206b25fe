/*
 * Runs the editing of a CD-case project around one central routine, switchMonth, which stores the
 * month being left, moves the row cursor and redraws pages, theme, caption and dates for the month
 * chosen. Edits go first into the working copy (layout, caption, picture paths, theme per month),
 * and savepics later writes that copy into whichever month row is current. So the copy has to
 * match the current row whenever savepics runs, and the cursor may move only after the outgoing
 * month is stored. Save, preview, order and the page refresh all pass through savepics too.
 */
#include "annual/cdcase.h"

#include "annual/cddatespage.h"
#include "annual/layoutcodes.h"
#include "annual/pagelabels.h"
#include "annual/slottargets.h"
#include "annual/thumbnailpicker.h"
#include "calendar/gregorian.h"
#include "calendar/routines.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/pagetabs.h"
#include "designer/readahead.h"
#include "designer/ticklists.h"
#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "designer/themedpage.h"
#include "preview/samplelook.h"
#include "reports/commoncode.h"
#include "shell/basecontrols.h"
#include "themes/editoropeners.h"
#include "themes/themepanel.h"
#include "themes/themetable.h"

#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::annual {

namespace {

// layoutStack and placeLabels both take this scale; with two different values the labels would not
// line up with the drawn page.
constexpr double kPixelsPerInch = 110;
// Each layout page gets day labels 1 to 30 whatever month is shown, so February has 30 as well and
// a 31st has no label.
constexpr int kSampleDays = 30;
constexpr int kSlots = 3;
const QString kMonthHeading = QStringLiteral("TRIM(SCREEN.pickedmonth)+\" \"+TRIM(STR(SCREEN.startyear))");
// Tab index 0 is January, so a month number is the tab index plus one.
const char* const kTabCaptions[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString fieldOf(int slot) { return QString("it_img%1").arg(slot); }

}  // namespace

cdcase::cdcase(const ui::Context& context, QVariantList values, DesignerOpeners openers, QWidget* parent)
    : CalendarDesigner(context, std::move(values),
                       designer::PageTable{"ccdcaseimages", "it_calname", "it_month", "it_calname"},
                       productPageFields(false), std::move(openers), parent)
{
    setObjectName("cdcase");
    setWindowTitle("Create a CD Case Calendar");
    // Called here and not in the base constructor, because there the virtual openTables,
    // buildControls and init would not yet reach this class's overrides.
    start();
}

cdcase::~cdcase() = default;

// ---- opening

void cdcase::openTables()
{
    openSharedTables();
    tables::Session& t = tables();
    t.open("days");
    // The cards print the user's month names.
    t.open("months");
    // Only the month names are kept from this context; showMonthDays looks up the heading's month
    // in them.
    calendar::MonthContext names(t);
    calendar::loadmonths(names);
    shownMonth_.amonth = names.amonth;
    designer::fillTickLists(t, calname());
    pageRows().limitTo(calname());
}

// The working copy is filled from the row before switchMonth runs, because switchMonth begins with
// savepics. With an empty copy that first save would put a blank layout, theme and caption into
// the row. Opened in May, smonth_ is 5, the row of month 5 is loaded and tab index 4 is marked.
void cdcase::init()
{
    registerKind(QStringLiteral("CD Case Calendar"));

    // The calendar's start lives in its rows, the same on all twelve.
    smonth_ = QDate::currentDate().month();
    locateMonth(smonth_);
    startyear_ = row().integer("it_styear");
    designer::WorkingCopy& copy = workingCopy();
    copy.stylepick = row().trimmed("it_style");
    copy.mycaption = row().trimmed("it_caption");
    themename_ = row().trimmed("it_theme");
    loadpics();
    loadonlypics();
    selectphototext();

    datesPage_->reread();
    monthTabs_->setCurrentIndex(smonth_ - 1);
    switchMonth(smonth_);
}

// The reference is to the shared month table, so after a locate the same reference reads another
// month's fields.
tables::Table& cdcase::row() { return pageRows().table(); }

// The rows are limited to this project again before each search, so that the month number alone
// picks the row. The result is false when no row was found.
bool cdcase::locateMonth(int month)
{
    pageRows().limitTo(calname());
    return pageRows().locate(month);
}

// ---- controls

void cdcase::buildControls()
{
    auto* centre = new QWidget(this);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    QStringList captions;
    for (const char* caption : kTabCaptions)
        captions << QString::fromLatin1(caption);
    monthTabs_ = designer::pageTabs("Pageframe4", captions, centre);
    // A click runs the switch, also on the tab already shown.
    connect(monthTabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        // Qt reports -1 for a click on the bar beside the tabs. As tabBarClicked comes only from
        // the mouse, the setCurrentIndex calls in init and switchMonth do not start another switch
        // through this connection.
        if (index >= 0)
            switchMonth(index + 1);
    });
    centreLayout->addWidget(monthTabs_);
    centreLayout->addWidget(buildPages(), 0, Qt::AlignHCenter | Qt::AlignTop);
    // Layout A1's note: the page shows a sample grid, not the month's own.
    dayNote_ = new QLabel("* Please choose preview to see actual day positioning", centre);
    dayNote_->setObjectName("Label32");
    centreLayout->addWidget(dayNote_, 0, Qt::AlignHCenter);
    centreLayout->addStretch(1);

    datesPage_ = new CdDatesPage(*this, this);
    connect(datesPage_, &CdDatesPage::editDatesClicked, this, &cdcase::editDates);
    QTabWidget* side = sidePanel("Pageframe1", cdcaseLayouts(), themes::Designer::CdCase, datesPage_, "Dates");
    // The lists are drawn again each time the Dates tab comes to the front, so that they show what
    // their tables hold by then.
    connect(side, &QTabWidget::currentChanged, this, [this, side](int index) {
        if (side->widget(index) == datesPage_)
            guarded([&] { datesPage_->reread(); });
    });

    QWidget* commands = commandColumn({
        {"saveButton", " Save", "Save", [this] { save(); }},
        {"previewButton", "  Preview", QString(), [this] { previewCalendar(); }},
        {"orderButton", "  Order Calendar", "Order Calendar", [this] { orderCalendar(); }},
        {"editFontsColors", "  Edit Fonts / Colors", "Edit Theme", [this] { editFontsColors(); }},
    });
    // topBar fills the two box pointers through their addresses. showStartMonth writes to those
    // boxes, so it can run only after this call.
    QWidget* top = topBar("Starting Month:",
                          {{"startMonthBox", 110, &startMonthBox_}, {"startYearBox", 60, &startYearBox_}},
                          "editStartMonth", [this] { editStartMonth(); });
    arrange(top, side, centre, commands);
}

QWidget* cdcase::buildPages()
{
    // The pages are given the address of shownMonth_, so showMonthDays can change the values in
    // place and then just ask each page to redraw.
    QStackedWidget* pages = layoutStack(cdcaseLayouts(), kPixelsPerInch, &shownMonth_, this);
    for (designer::LayoutPage* page : layoutPages()) {
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setNames(QString("Image%1").arg(slot->number()), QString("imagetext%1").arg(slot->number()));
        PageParts parts;
        parts.page = page;
        // The month heading goes in first and the days follow in order, 31 entries in all. The
        // split below relies on placeLabels returning its labels in the same order: index 0 is the
        // month, indexes 1 to 30 are the days.
        std::vector<PlacedLabel> labels{{kMonthHeading, "Labelm", QString()}};
        for (int day = 1; day <= kSampleDays; ++day)
            labels.push_back({QString("SCREEN.sday%1").arg(day), QString("Label%1").arg(day), QString::number(day)});
        std::vector<ui::ClickableLabel*> placed = placeLabels(page->description(), kPixelsPerInch, page, labels);
        parts.month = placed.front();
        parts.days.assign(placed.begin() + 1, placed.end());
        for (ui::ClickableLabel* day : parts.days) {
            day->setToolTip("Day-number colour");
            connect(day, &ui::ClickableLabel::clicked, this, &cdcase::pickDayColour);
        }
        // Filled in the order of layoutPages(), so page 3 is found at index 2.
        parts_.push_back(parts);
    }
    return pages;
}

// Pages count from 1. Page 0, or one past the last, makes at() throw std::out_of_range, whereas
// designitpage simply returns.
const std::vector<ui::ClickableLabel*>& cdcase::dayLabels(int page) const { return parts_.at(size_t(page - 1)).days; }

ui::ClickableLabel* cdcase::monthLabel(int page) const { return parts_.at(size_t(page - 1)).month; }

// Without a current row both boxes are emptied, and a year of 0 is shown as blank.
void cdcase::showStartMonth()
{
    const bool onRow = pageRows().hasCurrent();
    startMonthBox_->setText(onRow ? row().trimmed("it_stmonth") : QString());
    const int year = onRow ? row().integer("it_styear") : 0;
    startYearBox_->setText(year > 0 ? QString::number(year) : QString());
    showMonthDays();
}

void cdcase::showMonthDays()
{
    calendar::MonthContext& m = shownMonth_;
    const bool onRow = pageRows().hasCurrent();
    m.pickedmonthnumber = smonth_;
    m.pickedmonth = m.amonth.get(smonth_);
    // A calendar that does not start in January runs over two years, so the year depends on the
    // shown month, the start month and the start year together. The start month is stored as an
    // English name and has to become a number first.
    m.startyear = onRow ? calendar::yearOfCalendarMonth(smonth_,
                                                        calendar::monthNumberOfEnglishName(row().trimmed("it_stmonth")),
                                                        row().integer("it_styear"))
                        : 0;
    m.smonth = QString::number(smonth_);
    calendar::loaddays(m);
    calendar::loadcommondays(m);
    for (const PageParts& parts : parts_)
        parts.page->redraw();
}

// ---- routines

void cdcase::savepics()
{
    // Without readable rows or a current row there is nowhere to write, and the edits stay in the
    // working copy.
    if (!rowsReadable() || !pageRows().hasCurrent())
        return;
    guarded([&] {
        tables::Table& r = row();
        const designer::WorkingCopy& copy = workingCopy();
        storeSlotPaths(r, kSlots);
        r.replace("it_style", copy.stylepick);
        // The theme is looked up by the row's own month number and not by smonth_, so a row gets
        // its own month's theme even where the two differ.
        r.replace("it_theme", copy.pageTheme(r.integer("it_month")));
        r.replace("it_caption", copy.mycaption);
    });
}

// A picture path whose file is gone is held as blank in the copy: if it_img2 names a deleted file,
// slot 2 is empty, yet the row keeps its path because storeSlotPaths skips blanks. When the month
// has no row the copy stays unchanged.
void cdcase::loadpics()
{
    if (!locateMonth(smonth_))
        return;
    designer::WorkingCopy& copy = workingCopy();
    const tables::Table& r = row();
    for (int n = 1; n <= kSlots; ++n) {
        const QString stored = r.trimmed(fieldOf(n));
        const auto file = stored.isEmpty() ? std::optional<QString>() : paths().resolve(stored);
        copy.setImage(n, file && QFileInfo(*file).isFile() ? stored : QString());
    }
    copy.setPageTheme(smonth_, r.trimmed("it_theme"));
    copy.setPageStyle(smonth_, r.trimmed("it_style"));
    copy.mycaption = r.trimmed("it_caption");
}

// Pictures come from the working copy and not from the row, so a path can be shown before it has
// been stored.
void cdcase::loadonlypics()
{
    showSlotPictures([this](int slot) { return workingCopy().image(slot).trimmed(); }, true);
}

// Unlike the pictures, the hints go by the path stored in the row. A newly saved picture loses its
// hint only after savepics has stored its path and this has run again.
void cdcase::selectphototext()
{
    const bool onRow = pageRows().hasCurrent();
    showSlotHints([this, onRow](int slot) { return !onRow || row().trimmed(fieldOf(slot)).isEmpty(); });
}

// The first two characters of the style select the layout. A style that matches none leaves the
// page and the note as they are.
void cdcase::displayappropriatemonth()
{
    const LayoutCode* code = findLayout(cdcaseLayouts(), workingCopy().stylepick.left(2));
    if (!code)
        return;
    showLayout(*code);
    dayNote_->setVisible(code->page == 1);
}

void cdcase::savetheme()
{
    tables::Table* themes = tables().find(themes::kThemeTable);
    if (!themes || themename_.trimmed().isEmpty())
        return;
    guarded([&] {
        // The search moves the cursor of the theme table, and designitpage draws from the row
        // under it. The mark lets a failed search go back to the theme row that was current.
        const tables::Table::Mark before = themes->mark();
        // A name the theme panel does not list keeps the month's theme and the theme shown.
        if (!themes::findTheme(*themes, themename_)) {
            themes->restore(before);
            return;
        }
        workingCopy().setPageTheme(smonth_, themename_);
        if (pageRows().hasCurrent())
            row().replace("it_theme", themename_);
    });
}

// Only the working copy changes here; savepics carries the theme into the row of that month while
// that row is current.
void cdcase::setPageTheme(int month, const QString& name)
{
    if (month >= 1 && month <= 12)
        workingCopy().setPageTheme(month, name);
}

// Storing comes first, because the switch that follows overwrites the working copy from the row.
// lastmonthpicked_ is 0 until the first switch, and until then no month is read back.
void cdcase::swami()
{
    savepics();
    pageRows().limitTo(calname());
    if (lastmonthpicked_ >= 1)
        switchMonth(lastmonthpicked_);
    update();
}

void cdcase::refreshPage()
{
    // Until start() is through, the rows and controls that swami uses may not exist.
    if (!started())
        return;
    // A kept copy of a rewritten file is read again by itself; the others
    // stand as they are.
    swami();
}

// savepics must come before locateMonth, since it writes to the current row. Going from March to
// April, March's values go into row 3, and only then does the cursor move to row 4 and the copy
// take April's values. Choosing the month already shown stores it and reads it back.
void cdcase::switchMonth(int month)
{
    if (month < 1 || month > 12)
        return;
    lastmonthpicked_ = month;
    savepics();
    smonth_ = month;
    designer::WorkingCopy& copy = workingCopy();
    if (locateMonth(month)) {
        const tables::Table& r = row();
        copy.setPageTheme(month, r.trimmed("it_theme"));
        copy.setPageStyle(month, r.trimmed("it_style"));
        copy.stylepick = r.trimmed("it_style");
        copy.mycaption = r.trimmed("it_caption");
        for (int n = 1; n <= kSlots; ++n)
            copy.setImage(n, r.trimmed(fieldOf(n)));
    }
    // The label is set on every layout page, shown or not, so a later change of layout finds the
    // right month name in place.
    for (const PageParts& parts : parts_)
        parts.month->setText(tables::englishMonthName(month));
    monthTabs_->setCurrentIndex(month - 1);

    guarded([&] {
        tables::Table& themes = tables().table(themes::kThemeTable);
        // A filter left on the themes could hide the month's theme from the search below.
        themes.clearFilter();
        loadonlypics();
        displayappropriatemonth();
        // The theme row has to be current before designitpage, which takes colours and fonts from
        // it. A month without a theme falls back to the first theme row, and themename_ is then
        // read from the row reached, or blank if there is none.
        const QString theme = copy.pageTheme(month);
        if (theme.trimmed().isEmpty())
            themes.first();
        else
            themes::findTheme(themes, theme);
        themename_ = hasCurrentTheme() ? themes.trimmed("themename") : QString();
        for (int page = 1; page <= int(parts_.size()); ++page)
            designitpage(page);
        selectphototext();
        showCaption();
        themePanel().reread();
        showStartMonth();
        readMonthsAhead(month);
        tables().select("ccdcaseimages");
    });
}

void cdcase::readMonthsAhead(int month)
{
    // Each month beside this one is read for the slots of its own layout.
    designer::readPagesAhead(pageRows(), QStringLiteral("it_img"), kSlots, paths(), {month - 1, month + 1},
                             [this](const tables::Table& r, int slot) -> designer::CopyNeed {
                                 // A neighbouring month may use another layout with other slots.
                                 // Where its style matches no layout, or the layout lacks the
                                 // slot, an empty CopyNeed is returned.
                                 const LayoutCode* code = findLayout(cdcaseLayouts(), r.trimmed("it_style").left(2));
                                 const designer::LayoutPage* page = code ? layoutPage(code->page) : nullptr;
                                 const designer::PictureSlot* shown = page ? page->slot(slot) : nullptr;
                                 return shown ? shown->copyNeed() : designer::CopyNeed{};
                             });
}

void cdcase::designitpage(int page)
{
    if (page < 1 || page > int(parts_.size()) || !hasCurrentTheme())
        return;
    const tables::Table& theme = tables().table(themes::kThemeTable);
    const preview::SampleLook look = preview::sampleLookOf(theme);
    const PageParts& parts = parts_[size_t(page - 1)];
    styleLabels(parts.days, look.dayNumbers.color, look.dayNumbers.font);
    styleLabels({parts.month}, look.title.color, look.title.font);
    designer::drawInTheme(*parts.page, reports::cdCaseRuleSet(), &theme);
}

// ---- user actions

void cdcase::pickLayout(const QString& code)
{
    const LayoutCode* layout = findLayout(cdcaseLayouts(), code);
    if (!layout)
        return;
    // The style goes into the copy first, because displayappropriatemonth reads it from there. The
    // row receives it at the next savepics.
    workingCopy().stylepick = code;
    displayappropriatemonth();
    loadonlypics();
    designitpage(layout->page);
    selectphototext();
}

void cdcase::clickSlot(int slot)
{
    // The path is fixed for the project, month and slot at the time of the click. The callback
    // holds its own copies, as it may run after this method has returned.
    const QString target = cdcaseSlotTarget(calname(), smonth_, slot);
    // The path is kept only once the dialog has written a picture under it;
    // the row takes it when the designer is active again.
    openSlotDialog(findLayout(cdcaseLayouts(), workingCopy().stylepick.left(2)), slot, target,
                   [this, slot, target] { workingCopy().setImage(slot, target); });
}

void cdcase::save()
{
    // savetheme goes first because savepics writes the month's theme from the working copy, which
    // savetheme has just brought up to date.
    savetheme();
    savepics();
    tellSaved();
}

void cdcase::previewCalendar()
{
    // The ticks of the date lists go back to their tables before the preview opens, so that it can
    // find them there.
    guarded([&] { designer::writeBackTicks(tables()); });
    savepics();
    openNeighbour(openers().preview, {calname(), workingCopy().stylepick, smonth_, startyear_, QString()});
}

void cdcase::orderCalendar()
{
    guarded([&] { designer::writeBackTicks(tables()); });
    // The order is made from the month rows, so the shown month is stored first.
    savepics();
    openApproval(QStringLiteral("CD"), smonth_, startyear_);
}

void cdcase::editFontsColors()
{
    if (!hasCurrentTheme())
        return;
    editCurrentTheme();
    showThemesTab();
    // The month is drawn in its own theme again.
    activate();
}

void cdcase::editStartMonth()
{
    int month = 0;
    int year = 0;
    if (pageRows().hasCurrent()) {
        month = calendar::monthNumberOfEnglishName(row().trimmed("it_stmonth"));
        year = row().integer("it_styear");
    }
    openNeighbour(openers().startDate, {calname(), month, year});
    // The start date lives in the rows, so the year held here is read again after the start-date
    // screen, from the shown month's row located anew.
    if (locateMonth(smonth_))
        startyear_ = row().integer("it_styear");
    showStartMonth();
}

// The start month is handed over as its stored name, where editStartMonth passes a number. Without
// a current row the name is empty and the year 0.
void cdcase::editDates()
{
    QString startMonth;
    int year = 0;
    if (pageRows().hasCurrent()) {
        startMonth = row().trimmed("it_stmonth");
        year = row().integer("it_styear");
    }
    openNeighbour(openers().editdates, {calname(), smonth_, year, startMonth});
}

}  // namespace orl::annual
