#include "preview/pageviewer.h"

#include "platform/report/previewwindow.h"
#include "platform/report/printer.h"

namespace orl::preview {

void PreviewWindowViewer::show(report::Page page, QWidget* parent)
{
    std::vector<report::Page> pages;
    pages.push_back(std::move(page));
    report::PreviewWindow window(std::move(pages), report::printDialogChooser(parent), parent);
    window.exec();
}

}  // namespace orl::preview
