#pragma once
// Where a preview run's page is shown: the report engine's preview window,
// from which the user can print (the printer dialog first). Showing waits
// until the user closes the window, so the pages of a run of several
// layouts or months follow one another.

#include "platform/report/page.h"

class QWidget;

namespace orl::preview {

class PageViewer {
public:
    virtual ~PageViewer() = default;
    virtual void show(report::Page page, QWidget* parent) = 0;
};

class PreviewWindowViewer : public PageViewer {
public:
    void show(report::Page page, QWidget* parent) override;
};

}  // namespace orl::preview
