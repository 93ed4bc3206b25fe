#pragma once
// A designer page set beside the page the print makes of it: for the same
// objects, what each shows. Texts are compared as drawn objects (colour,
// weight); fills and pictures by their pixels, the printed page read back
// from its PDF file at the screen page's scale.

#include "designer/layoutpage.h"
#include "platform/report/page.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace orl::designer::test {

// A picture of 7 by 7 cells of distinct colours, whose every part tells
// where it lies: a slot that stretches or cuts it otherwise than the print
// shows other colours at the same places.
QImage checkerPicture(QSize size);

// The printed page written to `pdf` and read back (pdftoppm) at `size`.
QImage printedImage(const report::Page& page, const QString& pdf, QSize size);

// The page as it shows in its window now, the widgets beneath and over it
// (the theme's ground, slots, boxes) included.
QImage shownImage(LayoutPage& page);

// The differences between what `screen` shows and what `printed` prints
// (an empty list: none): the colour and weight of each edit box against
// its printed text, the colour of each filled rectangle where no other
// object lies over it, the colours across each filled picture slot, and the
// rest of the page as a whole.
QStringList differences(LayoutPage& screen, const report::Page& printed, const QString& pdf);

}  // namespace orl::designer::test
