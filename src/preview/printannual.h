#pragma once
// "Preview Annual Calendar": writes the one-page annual calendar of a
// project as "..\pdf\annual.Pdf" on an 11 by 17 inch page, which the PDF
// viewer then shows; there is no preview window of its own.
//
// Opened with four values: project name, layout code, year, start month
// (not used: the calendar always runs from January). Gives nothing back.

#include "preview/previewscreen.h"

namespace orl::preview {

class printannual : public PreviewScreen {
    Q_OBJECT
public:
    static constexpr int kPaperWidth = 110000;
    static constexpr int kPaperHeight = 170000;
    printannual(const ui::Context& context, QVariantList values, QWidget* parent = nullptr);
    ~printannual() override;

    void printCalendar();

private:
    void buildControls();
    void open();
};

}  // namespace orl::preview
