// The wall designer's opening, its page switches, its store and refresh
// routines and what they show.

#include "designer/captionbox.h"
#include "designer/layoutpage.h"
#include "designer/readahead.h"
#include "designer/samplepage.h"
#include "designer/themedpage.h"
#include "designer/ticklists.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "preview/samplelook.h"
#include "reports/commoncode.h"
#include "themes/themepanel.h"
#include "themes/themetable.h"
#include "wall/datestab.h"
#include "wall/imprinttab.h"
#include "wall/layoutstab.h"
#include "wall/picalendarwall.h"
#include "wall/rearcover.h"
#include "wall/screenpictures.h"
#include "wall/walllayouts.h"
#include "wall/wallpages.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace orl::wall {

// The order matters: checkRows decides whether anything may be written, loadpics fills the page
// values, and only then does switchToPage show today's month. The chosen theme is read last, once
// the page has been loaded.
void picalendarwall::open(QDate today)
{
    // A project whose pages cannot be read is shown blank and nothing of
    // it, nor its ticks or its registry row, is written.
    const bool sound = checkRows();
    if (!sound)
        setRowsUnreadable();
    if (sound)
        guarded([&] { designer::fillTickLists(tables(), calname()); });
    datesTab_->projects().reread();
    datesTab_->dateSets().reread();

    showFrames(true, false);
    layoutsTab_->setNamesVisible(false);

    guarded([&] {
        tables::Table& registry = tables().table("lastpick");
        // Stops at the first row with the project's name; reaching the end means the project is
        // not registered, and then sformname is not written.
        for (registry.first(); !registry.eof(); registry.next())
            if (tables::sameName(registry.text("scalname"), calname()))
                break;
        if (sound && !registry.eof())
            registry.replace("sformname", "Wall Calendar");
        project_->setText(registry.trimmed("scalname"));
        layoutsTab_->rereadNames();
    });

    guarded([&] {
        tables::Table& rows = pageRows().table();
        rows.first();
        // The start year is taken from the first row only; forget then gives up that position,
        // because no page has been opened yet.
        startyear_ = rows.integer("wl_styear");
        pageRows().forget();
    });

    // month() is 1 to 12, which matches the page numbers directly.
    smonth_ = lastmonthpicked_ = today.month();
    loadpics();
    // Only moves the tab, with its signals blocked; the page itself is loaded by the switchToPage
    // call after it.
    selectTab(smonth_);
    guarded([&] { switchToPage(smonth_); });
    // Save and Apply All never write a blank name: until a theme is picked
    // in the list the chosen theme is the opened page's own.
    themename_ = workingCopy().pageTheme(smonth_);
}

// Sound means that each of the pages 0 to 13 has a row and the table reports no damage. Repeated
// pages do no harm, and numbers outside the range are passed over. The limit to this project stays
// in force for the later page lookups.
bool picalendarwall::checkRows()
{
    // Starts false, so a check that breaks off before its result is set counts as unsound.
    bool sound = false;
    guarded([&] {
        pageRows().limitTo(calname());
        const tables::Table& rows = pageRows().table();
        std::array<bool, kPages> found{};
        pageRows().forEach([&](tables::Table& row) {
            const int page = row.integer("wl_month");
            if (page >= 0 && page < kPages)
                found[size_t(page)] = true;
        });
        sound = rows.damage().isEmpty() && std::all_of(found.begin(), found.end(), [](bool f) { return f; });
        pageRows().forget();
    });
    if (!sound)
        tell(QStringLiteral("The pages of the wall calendar \"%1\" are missing or damaged. The designer shows "
                            "them blank and stores nothing.")
                 .arg(calname().trimmed()),
             ui::Icon::Stop);
    return sound;
}

void picalendarwall::loadpics()
{
    // The limit of 12 leaves the rear cover out of this first load.
    guarded([&] { workingCopy().loadPageValues(pageRows(), [](int page) { return page <= 12; }); });
}

// The common store step of the page switches, save, preview and order. storedFields is handed over
// as a function, so the set of fields follows the page being written and the rear cover gets only
// its own.
void picalendarwall::savepics()
{
    if (!rowsReadable())
        return;
    workingCopy().store(pageRows(), storedFields);
}

void picalendarwall::setPageTheme(int page, const QString& name) { workingCopy().setPageTheme(page, name); }
QString picalendarwall::firstPicturePath() const { return workingCopy().image(1); }

// Blocking the signals lets code move the tab bar without its change signal starting another page
// switch.
void picalendarwall::selectTab(int page)
{
    const QSignalBlocker quiet(pageTabs_);
    pageTabs_->setCurrentIndex(page);
}

void picalendarwall::clickPageTab(int page)
{
    guarded([&] {
        if (page == kRearCover)
            switchToRearCover();
        else
            switchToPage(page);
    });
    // Sits outside the guarded part, so the tab shows the requested page even if the switch did
    // not finish.
    selectTab(page);
}

// Three combinations are used: both true for the front cover, photo frame alone for a month, and
// both false for the rear cover.
void picalendarwall::showFrames(bool photoFrame, bool coverStrip)
{
    pageStack_->setCurrentWidget(photoFrame ? photoPage_ : rear_);
    rings_->setCurrentWidget(coverStrip ? coverStrip_ : monthRings_);
}

// Clears what the previous page left in the working copy, so it is not shown as this page's
// content. The theme is cleared under smonth_, which the caller must already have set to the new
// page.
void picalendarwall::loadBlankPage()
{
    designer::WorkingCopy& copy = workingCopy();
    copy.stylepick.clear();
    copy.mycaption.clear();
    copy.imprintPicture.clear();
    for (QString& image : copy.images)
        image.clear();
    copy.setPageTheme(smonth_, {});
}

// Stores the page being left, loads the new one and redraws everything from it. The row, the
// working copy and the theme row each feed later steps, so they are set before the drawing starts.
void picalendarwall::switchToPage(int page)
{
    smonth_ = lastmonthpicked_ = page;
    showFrames(true, page == kCover);
    // Must come before locate: the working copy still holds the old page, and the page rows still
    // stand on it. After the move, its values would meet the new page's row.
    savepics();
    if (rowsReadable() && pageRows().locate(page))
        workingCopy().load(pageRows(), shownFields(page));
    else {
        pageRows().forget();
        loadBlankPage();
    }
    sample_->setPageName(pageName(page));
    // Has to precede designitpage1, which draws from whichever theme row is current.
    locateTheme(workingCopy().pageTheme(page));
    loadonlypics();
    displayappropriatemonth();
    designitpage1();
    selectphototext();
    imprintTab_->setBlankCover(page == kCover);
    redraw();
    // Each month beside this one is read for the slots of its own layout.
    designer::readPagesAhead(pageRows(), QStringLiteral("wl_img"), 9, paths(), {page - 1, page + 1},
                             [this](const tables::Table& row, int slot) -> designer::CopyNeed {
                                 // December asks for page 13 as its next page; the rear cover has
                                 // no layout code to look up and needs a copy for slot 1 only.
                                 if (row.integer("wl_month") == kRearCover)
                                     return slot == 1 ? rear_->slot().copyNeed() : designer::CopyNeed{};
                                 // The neighbour's own code is used, since its slots can differ in
                                 // size from those of the page on screen. An unknown code or a
                                 // missing slot asks for no copy.
                                 const WallLayout* layout = wallLayoutOf(row.trimmed("wl_style"));
                                 if (!layout)
                                     return {};
                                 const designer::PictureSlot* shown = layoutPage(layout->framePage).slot(slot);
                                 return shown ? shown->copyNeed() : designer::CopyNeed{};
                             });
}

// Follows the same order as switchToPage: store the old page, move to the row, find the theme,
// then draw. Instead of choosing a photo layout it sets the panel's background and the kind stored
// in backtemp.
void picalendarwall::switchToRearCover()
{
    smonth_ = lastmonthpicked_ = kRearCover;
    showFrames(false, false);
    imprintTab_->setBlankCover(true);
    savepics();
    const bool found = rowsReadable() && pageRows().locate(kRearCover);
    if (found)
        workingCopy().load(pageRows(), shownFields(kRearCover));
    else
        pageRows().forget();
    locateTheme(workingCopy().pageTheme(kRearCover));
    tables::Table& themes = tables().table("csettings");
    rear_->background().setPicture(nativeFile(themes.trimmed("imagem")));
    loadonlypics();
    rear_->showKind(rearCoverKindOf(pageRows().table().trimmed("backtemp")));
    selectphototext();
    redraw();
}

void picalendarwall::locateTheme(const QString& name)
{
    tables::Table& themes = tables().table("csettings");
    // A filter left on the table could hide the wanted theme. A blank name takes the first theme,
    // and the panel is reread so that its list agrees with the row.
    themes.clearFilter();
    if (name.trimmed().isEmpty())
        themes.first();
    else
        themes::findTheme(themes, name);
    themePanel_->reread();
}

QString picalendarwall::nativeFile(const QString& stored) const { return existingFile(paths(), stored); }

void picalendarwall::loadonlypics()
{
    const designer::WorkingCopy& copy = workingCopy();
    const QString line1 = pageRows().table().text("wl_co1txt");
    // Any text in the first imprint line switches the picture to logo form; with a blank line it
    // is shown in the other form.
    const bool asLogo = !line1.trimmed().isEmpty();
    imprintTab_->showPicture(nativeFile(copy.imprintPicture), asLogo);
    // Every layout page gets the pictures by slot number, not just the visible one, so a change of
    // layout needs only another frame page.
    for (designer::LayoutPage* page : layoutPages_)
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setFile(nativeFile(copy.image(slot->number())));
    rear_->slot().setFile(nativeFile(copy.image(1)));
}

void picalendarwall::selectphototext()
{
    const tables::Table& row = pageRows().table();
    for (int n = 1; n <= designer::kMaxSlots; ++n) {
        // The stored path decides, not the file or the working copy: a path whose file is gone
        // still hides the hint.
        const bool hasPath = !row.trimmed(QStringLiteral("wl_img%1").arg(n)).isEmpty();
        for (designer::LayoutPage* page : layoutPages_)
            if (designer::PictureSlot* slot = page->slot(n))
                slot->setHintVisible(!hasPath);
        if (n == 1)
            rear_->slot().setHintVisible(!hasPath);
    }
}

void picalendarwall::displayappropriatemonth()
{
    const WallLayout* layout = wallLayoutOf(workingCopy().stylepick);
    // Without a known code the frame keeps the layout it showed before.
    if (!layout)
        return;
    // Frame pages count from 1 and the stack from 0, so B1 with frame page 7 is index 6.
    frame_->setCurrentIndex(layout->framePage - 1);
    layoutsTab_->markLayout(*layout);
}

// Draws the sample, the rear cover and all photo pages from the current theme row, so locateTheme
// or the theme editor must have placed that row first.
void picalendarwall::designitpage1()
{
    const tables::Table& theme = tables().table("csettings");
    const preview::SampleLook look = preview::sampleLookOf(theme);
    const QString background = nativeFile(theme.trimmed("imagem"));
    sample_->apply(look, background);
    rear_->background().apply(look, background);
    // The photo pages in the page's theme, as they print.
    for (size_t i = 0; i < layoutPages_.size(); ++i)
        designer::drawInTheme(*layoutPages_[i], reports::wallRuleSet(), &theme);
}

void picalendarwall::showCaption()
{
    for (designer::LayoutPage* page : layoutPages_)
        if (QLineEdit* box = page->textBox("caption"))
            designer::showStored(box, workingCopy().mycaption);
}

void picalendarwall::showStartMonth()
{
    const tables::Table& row = pageRows().table();
    startMonthBox_->setText(row.trimmed("wl_stmonth"));
    // Without a current page the year box stays empty instead of showing a number.
    startYearBox_->setText(pageRows().hasCurrent() ? QString::number(row.integer("wl_styear")) : QString());
}

void picalendarwall::redraw()
{
    const tables::Table& row = pageRows().table();
    imprintTab_->showLines({row.trimmed("wl_co1txt"), row.trimmed("wl_co2txt"), row.trimmed("wl_co3txt"),
                            row.trimmed("wl_co4txt")});
    layoutsTab_->showDatePageFlags(row.integer("wl_dstyle1"), row.integer("wl_dstyle2"), row.integer("wl_dstyle3"));
    // setYear holds back yearEdited, so showing the stored year does not write it again.
    rear_->setYear(row.integer("wl_bcyear"));
    showCaption();
    showStartMonth();
    for (designer::LayoutPage* page : layoutPages_)
        page->redraw();
    update();
}

// Refreshes the current page by leaving it and coming back: from July it goes to May and returns
// to July. The way out stores the page, and the way back loads it anew with theme, pictures and
// frames.
void picalendarwall::swazzle()
{
    // May cannot be its own stopover, so it uses April.
    const int intermediate = smonth_ == 5 ? 4 : 5;
    smonth_ = intermediate;
    showFrames(true, false);
    savepics();
    if (rowsReadable() && pageRows().locate(intermediate)) {
        // Paths of files that are gone load blank, and go back blank.
        workingCopy().load(pageRows(), designer::FieldSet{},
                           [this](const QString& stored) { return !nativeFile(stored).isEmpty(); });
    } else {
        pageRows().forget();
    }
    locateTheme(workingCopy().pageTheme(intermediate));
    loadonlypics();
    // lastmonthpicked_ was left alone above and still names the page to return to; the switch
    // stores the stopover page before loading it.
    if (lastmonthpicked_ == kRearCover)
        switchToRearCover();
    else
        switchToPage(lastmonthpicked_);
    selectTab(lastmonthpicked_);
    update();
}

void picalendarwall::savetheme()
{
    const QString name = themename_.trimmed();
    if (name.isEmpty())
        return;
    tables::Table& themes = tables().table("csettings");
    // findTheme moves through the theme table, so the old position is marked and restored when the
    // name is not there. On success the table stays on the found theme.
    const tables::Table::Mark before = themes.mark();
    // A theme no longer found keeps the page's stored theme.
    if (!themes::findTheme(themes, name)) {
        themes.restore(before);
        return;
    }
    // The working copy and the row are both set: savepics would otherwise store the old theme from
    // the copy over the new one.
    workingCopy().setPageTheme(smonth_, name);
    if (pageRows().hasCurrent() && rowsReadable())
        pageRows().table().replace("wl_theme", name);
}

}  // namespace orl::wall
