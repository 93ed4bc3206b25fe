// The book designer's rows, working copy, page changes and the drawing of
// each side of the spread.

#include "book/book.h"

#include "book/booklayouts.h"
#include "book/pagearea.h"
#include "book/spreads.h"
#include "calendar/hosttables.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "designer/readahead.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/themetable.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabBar>

namespace orl::book {

namespace {

// A page row's picture paths, layout code and theme; its captions are the
// book's own, one set a side.
constexpr designer::FieldSet kPageFields{designer::kMaxSlots, false, true, false, true};

}  // namespace

// --- rows ---------------------------------------------------------------------

bool book::locatePage(int page) { return pageRows().locate(page); }

QString book::fileOf(const QString& stored) const
{
    const QString path = stored.trimmed();
    const auto file = path.isEmpty() ? std::nullopt : paths().resolve(path);
    return file && QFileInfo(*file).isFile() ? *file : QString();
}

bool book::locateTheme(const QString& name)
{
    tables::Table& t = themes();
    t.clearFilter();
    return themes::findTheme(t, name);
}

// --- the working copy -----------------------------------------------------------

void book::loadWorkingCopy()
{
    // Past the end every field reads blank: the copy takes empty values.
    workingCopy().load(pageRows(), kPageFields);
    themename_ = workingCopy().pageTheme(pageRows().currentPage());
}

void book::loadpics()
{
    loadWorkingCopy();
    if (pageRows().hasCurrent())
        values_.loadCaptions(pages(), sideOf(pages().integer("xpage")));
}

void book::savepics()
{
    left_->commitCaptionEdit();
    right_->commitCaptionEdit();
    tables().select(QStringLiteral("cbook"));
    if (!loaded_ || !rowsReadable() || !pageRows().hasCurrent())
        return;
    workingCopy().setPageTheme(pageRows().currentPage(), themename_);
    workingCopy().store(pageRows(), [](int) { return kPageFields; });
    values_.storeCaptions(pages());
}

void book::refreshcaptions()
{
    left_->setCaptions(values_.xlcaption);
    right_->setCaptions(values_.xrcaption);
}

void book::captionEdited(Side side, int box, const QString& stored)
{
    values_.captions(side)[box - 1] = stored;
    area(side).setCaptions(values_.captions(side));
}

// --- page changes ---------------------------------------------------------------

void book::pageChange(int page)
{
    savepics();
    values_.xpage = page;
    values_.lastpagepicked = page;
    showDecorations();
    // Both sides' slots read their photos side by side on worker threads as they paint.
    const Spread spread = spreadOf(page);
    if (spread.partner)
        drawSide(spread.partner);
    drawSide(page);
    loaded_ = true;
    readSpreadsAhead(page);
    themePanel_->reread();
    tables().select(QStringLiteral("cbook"));
    update();
}

void book::readSpreadsAhead(int page)
{
    // Each page of the spreads beside is read for the slots of its own layout.
    designer::readPagesAhead(pageRows(), QStringLiteral("it_img"), kSlotsPerPage, paths(), pagesBeside(page),
                             [this](const tables::Table& row, int slot) -> designer::CopyNeed {
                                 const auto place = placeOf(row.trimmed("layout"));
                                 if (!place)
                                     return {};
                                 const auto* shown = area(sideOf(row.integer("xpage"))).layoutPage(place->number).slot(slot);
                                 return shown ? shown->copyNeed() : designer::CopyNeed{};
                             });
}

void book::drawSide(int page)
{
    const bool found = locatePage(page);
    loadWorkingCopy();
    if (!found)
        values_.captions(sideOf(page)).fill(QString());
    locateTheme(pages().text("it_theme"));
    selectlayout(sideOf(page));
    loadpicsOf(sideOf(page));
    design(sideOf(page));
}

void book::showDecorations()
{
    const Spread s = spreadOf(values_.xpage);
    left_->setVisible(s.leftArea);
    leftShadow_->setVisible(s.leftArea);
    leftPanel_->setVisible(s.leftArea);
    leftPicture_->setVisible(s.leftArea);
    leftMarker_->setVisible(s.leftMarker);
    rightMarker_->setVisible(s.rightMarker);
    rightCover_->setVisible(s.rightCover);
}

void book::selectTab(int page)
{
    pageChange(page);
}

void book::guard(Side side)
{
    const int target = guardTarget(values_.lastpagepicked, side == Side::Right);
    if (target == values_.lastpagepicked)
        return;
    pageChange(target);
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(target - 1);
}

void book::swami()
{
    setUpdatesEnabled(false);
    savepics();
    // Back to the project's rows, on the row it stood on.
    tables::Table& t = pages();
    const tables::Table::Mark here = t.mark();
    pageRows().limitTo(calname());
    t.restore(here);
    if (values_.lastpagepicked >= kCover)
        pageChange(values_.lastpagepicked);
    setUpdatesEnabled(true);
}

// --- layout selection and drawing -------------------------------------------------

void book::selectlayoutl() { selectlayout(Side::Left); }
void book::selectlayoutr() { selectlayout(Side::Right); }
void book::selectphototextl() { selectphototext(Side::Left); }
void book::selectphototextr() { selectphototext(Side::Right); }
void book::loadpicsl() { loadpicsOf(Side::Left); }
void book::loadpicsr() { loadpicsOf(Side::Right); }
void book::designleft() { design(Side::Left); }
void book::designright() { design(Side::Right); }

void book::selectphototext(Side side)
{
    const tables::Table& t = pages();
    std::array<bool, kSlotsPerPage> filled{};
    for (int k = 1; k <= kSlotsPerPage; ++k) {
        // As stored: a path counts when it does not begin with a blank.
        const QString path = t.text(QStringLiteral("it_img%1").arg(k));
        filled[k - 1] = !path.isEmpty() && path.at(0) != u' ';
    }
    area(side).setHints(filled);
}

void book::loadpicsOf(Side side)
{
    if (pageRows().hasCurrent())
        values_.loadCaptions(pages(), side);
    area(side).setPictures(workingCopy().images);
    area(side).setCaptions(values_.captions(side));
}

void book::design(Side side)
{
    const tables::Table& theme = themes();
    // Without a theme row the side keeps the look it has.
    if (theme.eof() || theme.bof())
        return;
    QWidget* panel = side == Side::Left ? leftPanel_ : rightPanel_;
    QLabel* background = side == Side::Left ? leftPicture_ : rightPicture_;
    bool showPanel = !panel->isHidden(), showPicture = !background->isHidden();
    if (theme.integer("bordertypa") == 1)
        showPanel = true, showPicture = false;
    if (theme.integer("bordertypb") == 1)
        showPanel = false, showPicture = true;
    if (theme.integer("bordertypc") == 1)
        showPanel = false, showPicture = false;
    // While the cover stands alone the left page is not in use.
    if (side == Side::Left && values_.xpage == kCover)
        showPanel = showPicture = false;
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: rgb(%2, %3, %4); }")
                             .arg(panel->objectName())
                             .arg(theme.integer("bordercolr"))
                             .arg(theme.integer("bordercolg"))
                             .arg(theme.integer("bordercolb")));
    // A scaled copy, cut to the page's shape as the printed page cuts it.
    const QImage copy = designer::copyFor(fileOf(theme.trimmed("imagem")), background->size(), designer::Fit::Cut);
    background->setPixmap(copy.isNull() ? QPixmap() : QPixmap::fromImage(copy));
    panel->setVisible(showPanel);
    background->setVisible(showPicture);
    area(side).drawInTheme(theme);
}

void book::pickLayout(const QString& code)
{
    workingCopy().stylepick = code;
    if (isRightHand(values_.xpage))
        selectlayoutr();
    else
        selectlayoutl();
    refreshcaptions();
}

}  // namespace orl::book
