#pragma once
// "Create Photo Posters": the designer of one poster, on any of its seven
// layouts, with its caption typed on the page.

#include "card/productdesigner.h"

namespace orl::card {

class poster : public ProductDesigner {
    Q_OBJECT
public:
    poster(const ui::Context& context, QVariantList values, const shell::ScreenLinks& links,
           QWidget* parent = nullptr);

    // " Preview / Print Poster": ..\pdf\poster.<project>.Pdf, shown in the viewer.
    void previewPrintPoster();

protected:
    SlotChoice slotChoice(const ProductLayout& layout, int slot, report::Orientation shape) const override;
};

}  // namespace orl::card
