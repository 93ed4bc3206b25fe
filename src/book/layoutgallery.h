#pragma once
// The "Layouts" page of the side panel: the 32 layout thumbnails on five
// gallery pages "Page1" to "Page5" (seven a page, four on the last), each
// with its selection box `Shape1` .. `Shape7`. A click on a thumbnail picks
// its layout code; marking the current layout is the designer's to ask.

#include "designer/thumbnailpicker.h"

#include <QString>
#include <functional>

namespace orl::book {

// `pictureFile` finds images\book<n>.gif; a missing one shows its code.
designer::ThumbnailPicker* layoutGallery(const std::function<QString(const QString& stored)>& pictureFile,
                                         QWidget* parent);

}  // namespace orl::book
