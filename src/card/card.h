#pragma once
// "Create Photo Cards": the designer of one photo card, on any of its 43
// layouts, with its title and message typed on the page.

#include "card/productdesigner.h"

namespace orl::card {

class card : public ProductDesigner {
    Q_OBJECT
public:
    card(const ui::Context& context, QVariantList values, const shell::ScreenLinks& links, QWidget* parent = nullptr);

    // " Preview / Print Card": the card row's layout in the preview window.
    void previewPrintCard();
    // "Create PDF": ..\pdf\<project>.card.Pdf, shown in the viewer.
    void createPdf();

protected:
    SlotChoice slotChoice(const ProductLayout& layout, int slot, report::Orientation shape) const override;
};

}  // namespace orl::card
