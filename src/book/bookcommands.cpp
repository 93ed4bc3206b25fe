// What the book designer's picture slots and buttons do: the picture
// dialogs, the preview, the page PDF, the theme editor and the two orders.

#include "book/book.h"

#include "book/bookfiles.h"
#include "book/pagearea.h"
#include "designer/layoutpage.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/editoropeners.h"

#include <QTabWidget>

namespace orl::book {

// --- picture slots ----------------------------------------------------------------

void book::pickPicture(Side side, int slot)
{
    guard(side);
    const int page = values_.xpage;
    const QString target = slotPicturePath(calname(), page, slot);
    const bool portrait = area(side).layoutPage(area(side).shownLayoutPage()).orientation(slot)
                          == report::Orientation::Portrait;
    openPictureDialog(portrait ? pictures::PictureDialogKind::editimageportrait
                               : pictures::PictureDialogKind::editimagelookup,
                      target, [this, page, slot, target] {
                          if (values_.xpage == page) {
                              workingCopy().setImage(slot, target);
                              return;
                          }
                          // The user went to another page while the dialog
                          // was open: the picture is the page's it was picked for.
                          tables::Table& t = pages();
                          const tables::Table::Mark here = t.mark();
                          if (locatePage(page))
                              t.replace(QStringLiteral("it_img%1").arg(slot), target);
                          t.restore(here);
                      });
    tables().select(QStringLiteral("cbook"));
}

// --- output ----------------------------------------------------------------------

void book::runAction(const std::function<void()>& work)
{
    runTellingFaults(output_->engine().problems(), work);
}

void book::previewPage()
{
    savepics();
    runAction([this] {
        if (BookOutput::layoutOfCode(pages().text("layout")).isEmpty())
            tell(QStringLiteral("This page's layout is not one of the book's layouts."));
        else
            output_->preview();
    });
    // The preview window was a window of its own; coming back redraws.
    activate();
}

void book::createPdf()
{
    // What the screen shows is what the file holds.
    savepics();
    runAction([this] {
        if (!locatePage(values_.xpage))
            return;
        locateTheme(pages().text("it_theme"));
        switch (output_->writePdf()) {
        case BookOutput::PdfOutcome::Written:
        case BookOutput::PdfOutcome::Faulty: break;
        case BookOutput::PdfOutcome::UnknownLayout:
            tell(QStringLiteral("This page's layout is not one of the book's layouts, so no PDF file was made."));
            break;
        case BookOutput::PdfOutcome::CannotWrite:
            tell(QStringLiteral("The PDF file %1 could not be written. Is it open in another program?")
                     .arg(pagePdfName(calname(), values_.xpage)));
            break;
        }
    });
    guarded([this] {
        locatePage(values_.xpage);
        pageChange(values_.lastpagepicked);
        locateTheme(themename_);
        themePanel_->reread();
    });
}

void book::editFontsColors()
{
    tables::Table& t = themes();
    if (t.eof() || t.bof())
        return;
    themes::openBookThemeEditor(*this, t.recno(), workingCopy().image(1));
    designleft();
    designright();
    sidePanel_->setCurrentWidget(themePanel_);
}

void book::orderBook() { order(QStringLiteral("BOOK")); }
void book::orderPosterBook() { order(QStringLiteral("POSTERBOOK")); }

void book::order(const QString& product)
{
    // What is ordered is what the screen shows.
    savepics();
    values_.caltype = product;
    values_.coverstyle = QStringLiteral("A1");
    values_.smonth = 1;
    values_.startyear = 2007;
    const tables::Table& t = themes();
    const QString theme = t.eof() || t.bof() ? QString() : t.trimmed("themename");
    openNeighbourModeless(links_.approval,
                  {calname(), values_.coverstyle, values_.backcoverstyle, values_.stylepick, values_.smonth,
                   values_.startyear, values_.caltype, theme, values_.sbackstyle, QStringLiteral("1")});
}

}  // namespace orl::book
