#pragma once
// The "Layouts" tab of the annual and CD-case designers: a thumbnail of each
// layout code on its pane (two panes "Page1" and "Page2" when the codes use
// two), each with a marker frame around it that shows the chosen code.
//
// Children: the thumbnails "thumbnail<N>" and the frames "Shape<N>", N the
// code's place in the list from 1 within its pane.

#include "annual/layoutcodes.h"
#include "designer/thumbnailpicker.h"

#include <vector>

namespace orl::paths {
class Paths;
}

namespace orl::annual {

designer::ThumbnailPicker* layoutPicker(const std::vector<LayoutCode>& codes, const paths::Paths& paths,
                                        QWidget* parent);

}  // namespace orl::annual
