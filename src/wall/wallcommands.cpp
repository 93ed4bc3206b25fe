// What the wall designer's buttons, slots, options and boxes do.

#include "designer/layoutpage.h"
#include "designer/pagepart.h"
#include "designer/ticklists.h"
#include "platform/imaging/picturecache.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "preview/printwallcalendar.h"
#include "shell/startmonth.h"
#include "themes/editoropeners.h"
#include "themes/themepanel.h"
#include "wall/datestab.h"
#include "wall/imprinttab.h"
#include "wall/layoutstab.h"
#include "wall/picalendarwall.h"
#include "wall/rearcover.h"
#include "wall/wallpages.h"

#include <QFile>
#include <QTabWidget>

namespace orl::wall {

namespace {
const QString kProjectTickNotice = QStringLiteral(
    "Any 'My Date Sets' selected other than the current project must be selected every time you open this project");
}

// The code must be in the working copy first, because displayappropriatemonth picks the frame page
// from it. Nothing is written to the page row here; savepics does that later.
void picalendarwall::pickLayout(const QString& code)
{
    workingCopy().stylepick = code;
    displayappropriatemonth();
    loadonlypics();
    showCaption();
    selectphototext();
}

// The slot's shape on the current layout decides which picture dialog opens; with no known layout
// it counts as landscape.
void picalendarwall::clickSlot(int slot)
{
    const WallLayout* layout = wallLayoutOf(workingCopy().stylepick);
    const report::Orientation orientation =
        layout ? layoutPage(layout->framePage).orientation(slot) : report::Orientation::Landscape;
    // The target path depends only on project, page and slot, so a new picture can take the same
    // path as the old one; copies cached under it would then be out of date.
    imaging::dropAllCachedCopies();
    const QString target = designer::slotPicturePath(calname(), smonth_, slot);
    openPictureDialog(slotDialog(orientation), target, [this, slot, target] { workingCopy().setImage(slot, target); });
    tables().select("cwallimages");
}

// Exactly one of the three flags becomes 1: flag 2 stores 0, 1, 0. The choice goes to the current
// row and to pages 1 to 13, so the front cover is changed only when it is the current page.
void picalendarwall::chooseDatePageLayout(int flag)
{
    guarded([&] {
        if (!rowsReadable())
            return;
        auto setFlags = [flag](tables::Table& row) {
            for (int k = 1; k <= 3; ++k)
                row.replace(QStringLiteral("wl_dstyle%1").arg(k), k == flag ? 1 : 0);
        };
        tables::Table& rows = pageRows().table();
        // forEach moves through the rows; the mark brings the table back to the page on screen,
        // which later writes rely on.
        const tables::Table::Mark shown = rows.mark();
        if (pageRows().hasCurrent())
            setFlags(rows);
        pageRows().forEach([&](tables::Table& row) {
            const int page = row.integer("wl_month");
            if (page >= 1 && page <= kRearCover)
                setFlags(row);
        });
        rows.restore(shown);
    });
    layoutsTab_->setNamesVisible(flag == 3);
}

void picalendarwall::openWallBottomTemplates()
{
    openNeighbour(links_.screens.walldatetypes, {});
}

// savetheme runs first because it puts the chosen theme into the working copy that savepics then
// stores. The saved message appears only if both steps succeed.
void picalendarwall::save()
{
    if (guarded([&] {
            savetheme();
            savepics();
        }))
        tellSaved();
}

// The project's ticks are written only when its rows were readable at opening; otherwise the lists
// hold nothing of this project and writing them back would store wrong ticks.
void picalendarwall::writeTicksBack()
{
    if (!rowsReadable())
        return;  // the lists were not filled for this project
    guarded([&] { designer::writeBackTicks(tables()); });
    tables().select("cwallimages");
}

// Ticks and page values are stored before the preview opens, so that it can work from the tables.
// The values are passed by position, so their order has to match what the screen reads.
void picalendarwall::previewPrint()
{
    writeTicksBack();
    guarded([&] { savepics(); });
    const QVariantList values{calname(),    workingCopy().pageStyle(kCover), backcoverstyle_, workingCopy().stylepick,
                              smonth_,      startyear_,                      sbackstyle_};
    shell::ScreenFactory opener = links_.preview;
    if (!opener) {
        const shell::ScreenFactory company = links_.screens.walldatestemplates;
        // The default opener captures the company dialog by value, so it does not depend on this
        // function's locals, and sets it on the screen before handing the screen over.
        opener = [company](const ui::Context& context, const QVariantList& v, QWidget* parent) {
            auto screen = std::make_unique<preview::printwallcalendar>(context, v, parent);
            screen->setCompanyDialog(company);
            return std::unique_ptr<ui::Screen>(std::move(screen));
        };
    }
    openNeighbour(opener, values);
}

QString picalendarwall::currentThemeName()
{
    tables::Table* themes = tables().find("csettings");
    return themes ? themes->trimmed("themename") : QString();
}

// Stores the same things as previewPrint, then opens the approval screen without blocking the
// designer. Its positional list differs from the preview's: calendar type and theme name come
// before sbackstyle_, and a "1" closes it.
void picalendarwall::order()
{
    writeTicksBack();
    caltype_ = QStringLiteral("Wall");
    guarded([&] { savepics(); });
    openNeighbourModeless(links_.screens.approval,
                 {calname(), workingCopy().pageStyle(kCover), backcoverstyle_, workingCopy().stylepick, smonth_,
                  startyear_, caltype_, currentThemeName(), sbackstyle_, QStringLiteral("1")});
}

void picalendarwall::editFontsColors()
{
    tables::Table* themes = tables().find("csettings");
    // recno() below needs a real row, so a missing theme table or a position before the first or
    // past the last row ends here with a message.
    if (!themes || themes->eof() || themes->bof()) {
        tell("The theme of this page is not in the theme list. Choose a theme on the Themes tab first.");
        return;
    }
    tables().select("csettings");
    themes::openCalendarThemeEditor(*this, themes->recno(), workingCopy().image(1), calname(), links_.themes);
    // The sample and the photo pages are drawn from the theme row, so they are redrawn after the
    // editor call.
    designitpage1();
    sideTabs_->setCurrentIndex(1);
}

void picalendarwall::editDates()
{
    sideTabs_->setCurrentIndex(2);
    openNeighbour(links_.screens.editdates,
                  {calname(), smonth_, startyear_, pageRows().table().trimmed("wl_stmonth")});
}

void picalendarwall::editDayPictures()
{
    openNeighbour(links_.screens.editdaypics, {calname(), smonth_, startyear_});
}

// showStartMonth afterwards rereads month and year from the page row into the two boxes;
// startyear_ itself is not changed here.
void picalendarwall::editStartMonth()
{
    shell::ScreenFactory opener = links_.startMonth;
    if (!opener)
        opener = [](const ui::Context& context, const QVariantList& v, QWidget* parent) {
            return std::unique_ptr<ui::Screen>(std::make_unique<shell::startmonth>(context, v, parent));
        };
    openNeighbour(opener, {calname(), smonth_, startyear_});
    showStartMonth();
}

void picalendarwall::clickDayNumber(int)
{
    // Stays -1 if no colour is delivered, and a negative value leaves the theme as it is.
    int colour = -1;
    quietly([&] { colour = services().pickColor(); });
    guarded([&] {
        tables::Table& themes = tables().table("csettings");
        if (colour >= 0 && !themes.eof() && !themes.bof()) {
            // The colour is split by bytes, lowest first: 198660 gives 4 for adatpenr, 8 for
            // adatpeng and 3 for adatpenb.
            themes.replace("adatpenr", colour % 256);
            themes.replace("adatpeng", (colour / 256) % 256);
            themes.replace("adatpenb", colour / 65536);
        }
        tables().select("csettings");
    });
    // The picker's closing refreshes the page, as a child screen's does.
    activate();
}

// An option outside the table is ignored. Otherwise the letter goes into the rear cover's row,
// which locate makes current, and the panel follows even when the row could not be written.
void picalendarwall::chooseBackKind(int option)
{
    const RearCoverKind* kind = nullptr;
    for (const RearCoverKind& k : rearCoverKinds())
        if (k.option == option)
            kind = &k;
    if (!kind)
        return;
    guarded([&] {
        if (rowsReadable() && pageRows().locate(kRearCover))
            pageRows().table().replace("backtemp", QString(kind->letter));
    });
    rear_->showKind(*kind);
}

// The rear cover has a single picture, so slot 1 of page 13 is fixed here, and smonth_ is set to
// match.
void picalendarwall::clickRearSlot()
{
    smonth_ = kRearCover;
    imaging::dropAllCachedCopies();
    const QString target = designer::slotPicturePath(calname(), kRearCover, 1);
    openPictureDialog(pictures::PictureDialogKind::editimagelookup, target,
                      [this, target] { workingCopy().setImage(1, target); });
    tables().select("cwallimages");
}

// The check on the current page keeps a year from landing in the row of a month or the front
// cover.
void picalendarwall::setBackCoverYear(int year)
{
    guarded([&] {
        if (rowsReadable() && pageRows().currentPage() == kRearCover)
            pageRows().table().replace("wl_bcyear", year);
    });
}

void picalendarwall::editBackCover(int option)
{
    switch (option) {
    // These are option numbers, not panel pages: the directory is 2 here though it sits on panel
    // page 3. Options 1 and 3 have no text to edit.
    case 2: openNeighbour(links_.screens.phonenumbers, {}); break;
    case 4: openNeighbour(links_.screens.backcovertext, {}); break;
    case 5: openNeighbour(links_.screens.backcover3column, {}); break;
    default: break;
    }
}

// Both shapes share one target path per page, so choosing a logo replaces a wide imprint picture
// and the other way round.
void picalendarwall::clickImprintBox(bool logo)
{
    imaging::dropAllCachedCopies();
    const QString target = designer::imprintPicturePath(calname(), smonth_);
    openPictureDialog(logo ? pictures::PictureDialogKind::editimagesponsor1by1
                           : pictures::PictureDialogKind::editimagesponsor4by1,
                      target, [this, target] { workingCopy().imprintPicture = target; });
    tables().select("cwallimages");
}

void picalendarwall::leaveImprintLine(int index, const QString& text)
{
    guarded([&] {
        if (rowsReadable() && pageRows().hasCurrent())
            pageRows().table().replace(QStringLiteral("wl_co%1txt").arg(index), text);
    });
}

void picalendarwall::removeImage()
{
    const QString target = designer::imprintPicturePath(calname(), smonth_);
    // resolveInside ties the deletion to the project's images folder; without a resolved, existing
    // file nothing is deleted, but the path is still cleared and stored below.
    if (const auto file = paths().resolveInside(paths().projectImagesDir(), target); file && QFile::exists(*file))
        QFile::remove(*file);
    workingCopy().imprintPicture.clear();
    guarded([&] { savepics(); });
    loadonlypics();
    update();
}

// The theme tab needs csettings as the selected table; the dates tab rereads both lists, starting
// the projects at their first row. Other tabs need no preparation.
void picalendarwall::chooseSideTab(int index)
{
    if (index == 1)
        tables().select("csettings");
    if (index == 2) {
        datesTab_->projects().toFirstRow();
        datesTab_->projects().reread();
        datesTab_->dateSets().reread();
    }
}

// The row is ignored: the notice appears whichever project is ticked.
void picalendarwall::tickProject(int)
{
    quietly([&] { services().notice(kProjectTickNotice); });
}

}  // namespace orl::wall
