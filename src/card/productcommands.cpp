// What the card and poster designer's slots and buttons do: the picture
// dialogs, Save, the theme editor, the order and the output.

#include "card/productdesigner.h"

#include "calendar/hosttables.h"
#include "card/productoutput.h"
#include "designer/layoutpage.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/editoropeners.h"
#include "themes/themepanel.h"

#include <QTabWidget>

namespace orl::card {

namespace {

const QString kOrderCoverCode = QStringLiteral("A1");  // the cover code every card and poster order passes

}  // namespace

// --- picture slots ------------------------------------------------------------------

void ProductDesigner::clickSlot(PageFrame& frame, int page, int slot)
{
    const ProductLayout& layout = layoutOf(frame, page);
    const SlotChoice choice = slotChoice(layout, slot, frame.page(page).orientation(slot));
    openPictureDialog(choice.dialog, choice.target, [this, slot, choice] {
        // The slot's pending path, so every store after it keeps this
        // picture for the slot number until another is saved for it.
        workingCopy().setImage(slot, choice.target);
        if (choice.writesRowAtOnce && pageRows().hasCurrent())
            projectRow().replace(QStringLiteral("it_img%1").arg(slot), choice.target);
    });
}

// --- Save, the theme editor, the order -----------------------------------------------

void ProductDesigner::save()
{
    covtheme_ = themename_;
    tables::Table& themes = calendar::hostTable(tables(), kThemes);
    const tables::Table::Mark before = themes.mark();
    bool found = false;
    if (!covtheme_.trimmed().isEmpty()) {
        for (themes.first(); !themes.eof() && !found; ) {
            if (themes.trimmed(QStringLiteral("themename")) == covtheme_.trimmed())
                found = true;
            else
                themes.next();
        }
    }
    // A theme not found keeps the project's theme and the theme shown.
    if (found) {
        if (!pageRows().hasCurrent())
            locateProjectRow();
        projectRow().replace(QStringLiteral("it_theme"), themename_);
    } else {
        themes.restore(before);
    }
    storeWorkingCopy();
    tellSaved();
}

void ProductDesigner::editFontsAndColours()
{
    if (!hasCurrentTheme()) {
        tell(QStringLiteral("Choose a theme on the Themes page first; no theme is shown now."), ui::Icon::Information);
        return;
    }
    const int record = tables().find(kThemes)->recno();
    if (description_.panel == themes::Designer::Poster)
        themes::openPosterThemeEditor(*this, record);
    else
        themes::openCardThemeEditor(*this, record);
    designitpage1();
    side_->setCurrentWidget(panel_);
    panel_->reread();
}

void ProductDesigner::order(const QString& productCode)
{
    storeWorkingCopy();
    const tables::Table* themes = tables().find(kThemes);
    const QString theme = hasCurrentTheme() ? themes->trimmed(QStringLiteral("themename")) : QString();
    const QVariantList values{calname(), kOrderCoverCode, QString(), workingCopy().stylepick, 1, 2007,
                              productCode, theme, QString(), QStringLiteral("1")};
    openNeighbourModeless(links_.approval, values);
}

// --- output ---------------------------------------------------------------------------

void ProductDesigner::previewLayout(const ProductLayout& layout)
{
    storeWorkingCopy();
    runTellingFaults(engine_.problems(), [&] {
        quietly([&] {
            previewPage({tables(), paths(), services(), engine_, *viewer_}, description_.product, layout, this);
        });
    });
    afterOutput();
}

bool ProductDesigner::writeLayoutPdf(const ProductLayout& layout, const QString& fileName)
{
    storeWorkingCopy();
    bool written = false;
    runTellingFaults(engine_.problems(), [&] {
        quietly([&] {
            written = writePdf({tables(), paths(), services(), engine_, *viewer_}, description_.product, layout, fileName);
        });
    });
    afterOutput();
    return written;
}

// The theme table is left unfiltered on the project's theme; the list shows so.
void ProductDesigner::afterOutput()
{
    locateProjectRow();
    panel_->reread();
}

}  // namespace orl::card
