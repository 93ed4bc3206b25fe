/*
 * Prints run pages on sheets of their own size. printWithDialog prepares a printer, lets the
 * chooser adjust or refuse it, and hands it to printPages, which reads the chosen range back from
 * it.
 */
#include "platform/report/printer.h"

#include "platform/report/picturedrawer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace orl::report {

namespace {
QPageLayout pageLayoutOf(const Page& page)
{
    // Width and height already give the shape, so a wide page stays Portrait too; turning it would
    // swap its sides.
    return QPageLayout(QPageSize(QSizeF(unitsToInches(page.size.width()), unitsToInches(page.size.height())),
                                 QPageSize::Inch, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}
}  // namespace

PrinterChooser printDialogChooser(QWidget* parent)
{
    return [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dialog.exec() == QDialog::Accepted;
    };
}

bool printPages(const std::vector<Page>& pages, QPrinter& printer)
{
    if (pages.empty())
        return false;
    int first = 1;
    int last = int(pages.size());
    // Of 5 pages, a range of 2 to 9 prints 2 to 5, while 7 to 9 leaves first above last and prints
    // nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    if (first > last)
        return false;
    printer.setFullPage(true);
    // Set before begin, which starts the first sheet; later sheets get theirs before newPage.
    printer.setPageLayout(pageLayoutOf(pages[size_t(first - 1)]));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    RasterPictureDrawer pictures;
    for (int number = first; number <= last; ++number) {
        const Page& page = pages[size_t(number - 1)];
        if (number > first) {
            printer.setPageLayout(pageLayoutOf(page));
            printer.newPage();
        }
        paintPage(page, painter, UnitScale(printer.resolution()), pictures);
    }
    return painter.end();
}

bool printWithDialog(const std::vector<Page>& pages, const PrinterChooser& choose)
{
    if (pages.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(pages.front()));
    // An empty chooser counts as a cancel, since calling it would throw.
    if (!choose || !choose(printer))
        return false;
    return printPages(pages, printer);
}

}  // namespace orl::report
