#pragma once
// "Preview / Print Back Cover": previews, prints and writes as
// "..\pdf\nbackcover.Pdf" the rear cover of one wall calendar project, in
// the design its rear-cover row chose: a phone directory, a photo with a
// small calendar of twelve months, a page of text or three columns of text.
// Opened by the wall preview with the project name; gives nothing back.

#include "preview/previewscreen.h"

namespace orl::preview {

class printannual2 : public PreviewScreen {
    Q_OBJECT
public:
    printannual2(const ui::Context& context, QVariantList values, QWidget* parent = nullptr);
    ~printannual2() override;

    void previewBackCover();
    void createPdf();

private:
    void buildControls();
    void open();
    // The rear cover's layout, prepared and restyled as its design needs,
    // or "" when the rear cover has no design.
    QString prepareDesign();
};

}  // namespace orl::preview
