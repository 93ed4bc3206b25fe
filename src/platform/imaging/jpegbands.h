#pragma once
// A large picture encoded as JPEG on several cores. One JPEG stream cannot
// be encoded in parallel, but its restart markers cut it into intervals
// that are coded independently: the picture is encoded in horizontal bands
// at once, each band one interval, and the bands' coded data joined behind
// the first band's header (its height made the whole picture's, the restart
// interval declared). The result is one ordinary baseline JPEG that decodes
// to exactly the pixels of the picture encoded in one piece.

#include <QByteArray>
#include <QImage>

namespace orl::imaging {

// `picture` (Format_RGB32) as the toolkit's JPEG writer writes it at
// `quality`: in one piece when it is small or has one band's worth of rows,
// in `bands` bands otherwise. Empty when the writer fails.
QByteArray encodeJpegInBands(const QImage& picture, int quality, int bands);

}  // namespace orl::imaging
