// The card and poster designer's routines: the project row at activation
// and at each store, the texts on the pages, the theme on the pages and the
// layout picked.

#include "card/productdesigner.h"

#include "card/focusrule.h"
#include "designer/captionbox.h"
#include "designer/layoutpage.h"
#include "designer/pagestyling.h"
#include "designer/samplepage.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/themefields.h"

#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>

namespace orl::card {

namespace {

// `saveit` writes the layout code and the pending paths that are not blank.
constexpr designer::FieldSet kSaveit{designer::kMaxSlots, false, true, false, false, true};

QColor colourOf(const tables::Table& row, const reports::ColourFields& fields)
{
    return QColor(row.integer(fields.red), row.integer(fields.green), row.integer(fields.blue));
}
}  // namespace

// --- activation and the project row -------------------------------------------

void ProductDesigner::refreshPage()
{
    locateProjectRow();
    swazzle();
    selectphototext();
}

void ProductDesigner::swazzle()
{
    saveit();
    locateProjectRow();
    loaddummypics();
    loadpics();
}

void ProductDesigner::saveit()
{
    if (!pageRows().hasCurrent())
        locateProjectRow();
    workingCopy().store(pageRows(), [](int) { return kSaveit; });
}

void ProductDesigner::storeWorkingCopy()
{
    storeTexts();
    saveit();
}

void ProductDesigner::loaddummypics()
{
    // Every slot shows the placeholder, so the next load reads each file anew.
    const auto placeholder = paths().resolve(QStringLiteral("PleaseWait.jpg"));
    const QString file = placeholder && QFileInfo(*placeholder).isFile() ? *placeholder : QString();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots())
                slot->setFile(file);
}

void ProductDesigner::loadpics()
{
    const tables::Table& row = projectRow();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots()) {
                const QString stored = row.trimmed(QStringLiteral("it_img%1").arg(slot->number()));
                const auto file = stored.isEmpty() ? std::nullopt : paths().resolve(stored);
                // A path whose file is gone leaves the slot empty and usable.
                slot->setFile(file && QFileInfo(*file).isFile() ? *file : QString());
            }
}

void ProductDesigner::selectphototext()
{
    const tables::Table& row = projectRow();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots())
                slot->setHintVisible(row.trimmed(QStringLiteral("it_img%1").arg(slot->number())).isEmpty());
}

// --- the texts on the pages -----------------------------------------------------

void ProductDesigner::writeText(const DesignerText& text, QPlainTextEdit* box)
{
    if (!pageRows().hasCurrent())
        return;
    tables::Table& row = projectRow();
    const QString typed = box->toPlainText();
    if (designer::differsFromStored(typed, row.text(text.field)))
        row.replace(text.field, typed);
}

void ProductDesigner::storeTexts()
{
    const Shown now = shown();
    if (!now.layout)
        return;
    for (const DesignerText& text : description_.texts)
        if (QPlainTextEdit* box = now.frame->box(now.layout->page, text.box.layoutName))
            writeText(text, box);
}

void ProductDesigner::reloadTexts(const ProductLayout& layout)
{
    const tables::Table& row = projectRow();
    for (const DesignerText& text : description_.texts)
        if (QPlainTextEdit* box = frameOf(layout).box(layout.page, text.box.layoutName))
            designer::showStored(box, row.text(text.field).trimmed());
}

// Three tests in turn; the last that holds decides, and none leaves the
// backgrounds as they were.
void ProductDesigner::showPageBackground(const ProductLayout& layout)
{
    if (!hasCurrentTheme())
        return;
    const tables::Table& theme = *tables().find(kThemes);
    designer::ThemeBackground& mine = frameOf(layout).background();
    designer::ThemeBackground& other = (layout.portrait ? *landscape_ : *portrait_).background();
    auto show = [&](bool colour, bool picture) {
        mine.setShown(colour, picture);
        other.setShown(false, false);
    };
    if (theme.integer(QStringLiteral("bordertypa")) == 1)
        show(true, false);
    if (theme.integer(QStringLiteral("bordertypb")) == 1)
        show(false, true);
    if (theme.integer(QStringLiteral("bordertypc")) == 1)
        show(false, false);
}

void ProductDesigner::designitpage1()
{
    if (!hasCurrentTheme())
        return;  // no theme: the pages keep the look they have
    tables().select(kThemes);
    const tables::Table& theme = *tables().find(kThemes);
    const QColor ground = colourOf(theme, themes::shape::background);
    const QString stored = theme.trimmed(QStringLiteral("imagem"));
    const auto picture = stored.isEmpty() ? std::nullopt : paths().resolve(stored);
    const QString pictureFile = picture && QFileInfo(*picture).isFile() ? *picture : QString();
    const bool rectangles = theme.integer(QStringLiteral("cardrec1")) == 1;
    const QColor rectFill = colourOf(theme, themes::shape::messageRectangle);
    for (PageFrame* frame : {landscape_, portrait_}) {
        frame->background().setColour(ground);
        frame->background().setPicture(pictureFile);
        for (int page = 1; page <= frame->pageCount(); ++page) {
            // The page in its theme through the print's own rules: mats,
            // rectangles and the texts' typeface, weight, size and colour.
            designer::LayoutPage& shown = frame->page(page);
            shown.setStyling(designer::themeStyling(shown.description(), description_.product.rules(), &theme));
            for (const DesignerText& text : description_.texts)
                if (QPlainTextEdit* box = frame->box(page, text.box.layoutName))
                    setTextColour(box, shown.textLook(text.box.layoutName).colour);
            if (QFrame* rect = frame->messageRect(page)) {
                rect->setVisible(rectangles);
                if (rectangles)
                    frame->setMessageRectLook(page, rectFill, layoutOf(*frame, page).code == QLatin1String("C8") ? 0 : 20);
            }
        }
    }
}

void ProductDesigner::setPageTheme(int, const QString& name) { covtheme_ = name; }

void ProductDesigner::chooseLayout(const QString& code)
{
    const ProductLayout* layout = description_.product.find(code);
    if (!layout)
        return;
    storeTexts();  // what was typed on the page shown so far
    workingCopy().stylepick = layout->code;
    saveit();
    displayappropriatemonth();
    reloadTexts(*layout);
    designitpage1();
    selectphototext();
}

}  // namespace orl::card
