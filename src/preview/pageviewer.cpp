/*
 * Opens one page in a modal preview window: the page is moved into a list of one, since the window
 * takes a list.
 */
#include "preview/pageviewer.h"

#include "platform/report/previewwindow.h"
#include "platform/report/printer.h"
#include "platform/ui/windowrule.h"

namespace orl::preview {

void PreviewWindowViewer::show(report::Page page, QWidget* parent)
{
    std::vector<report::Page> pages;
    pages.push_back(std::move(page));
    report::PreviewWindow window(std::move(pages), report::printDialogChooser(parent), parent);
    ui::runModalOverOwner(window);
}

}  // namespace orl::preview
