#pragma once
// The layout thumbnails of a designer's "Layouts" page, each with the frame
// that marks the layout shown: on tabs (the card's "Landscape 1",
// "Landscape 2", "Potrait") or under headings on one page (the poster's).

#include "card/productlayouts.h"
#include "designer/thumbnailpicker.h"

#include <QString>
#include <vector>

namespace orl::paths {
class Paths;
}

namespace orl::card {

struct GallerySection {
    QString caption;   // a tab's caption, or a heading
    std::vector<const ProductLayout*> layouts;
};

designer::ThumbnailPicker* layoutGallery(const paths::Paths& paths, designer::PickerLook::Form form,
                                         const std::vector<GallerySection>& sections, QWidget* parent);

}  // namespace orl::card
