#pragma once
// The screens' small pictures that show no calendar page.

#include <QImage>

namespace orl::calendarpictures {

// The picture beside the Preview / Print buttons: a printer with a page.
QImage drawPrinter();
// The soft shadow under the screens' sample pages.
QImage drawShadow();
// The sheet under the annual designer's page preview: a white page with a
// thin edge and a soft shadow at its right and foot.
QImage drawAnnualBorder();
// The theme editors' help badge: a round blue "?" on white.
QImage drawHelpBadge();
// A wall calendar's binder ring over the top edge of the page, on the
// screen's grey; the cover's rings stand on a strip of the cover board.
QImage drawBinderRing(bool cover);

}  // namespace orl::calendarpictures
