#pragma once
// The designer's decorations around the spread: the shadows beneath the
// two pages and one ring of the binding drawn along the spine.

#include <QImage>

namespace orl::bookpictures {

// A soft shadow that darkens towards the spine: `spineOnTheRight` for the
// left page's shadow, whose spine edge is on its right.
QImage drawPageShadow(bool spineOnTheRight);
// One ring of the spiral binding, on the colour of the spine.
QImage drawBindingRing();

}  // namespace orl::bookpictures
