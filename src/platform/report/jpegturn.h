#pragma once
// Turning or mirroring a JPEG without decoding it: the compressed blocks are
// moved, not the pixels, so the photo loses nothing. A turn that would move
// a partial block at the right or bottom edge away from that edge cannot be
// done losslessly, so those few pixel rows or columns (less than one block)
// are trimmed off; the result is a little smaller than the upright picture.

#include <QByteArray>
#include <QImageIOHandler>
#include <optional>

namespace orl::report {

// The JPEG shown the way `turn` shows it (as a reader that applies the
// camera's orientation would), with no metadata kept; nullopt when the data
// cannot be turned this way.
std::optional<QByteArray> turnJpeg(const QByteArray& jpeg, QImageIOHandler::Transformations turn);

}  // namespace orl::report
