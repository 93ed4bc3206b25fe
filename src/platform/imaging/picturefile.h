#pragma once
// Reading a picture file (JPEG, PNG, GIF, BMP) into memory, upright as the
// camera meant it, and the size of a file on disk.

#include <QFuture>
#include <QImage>
#include <QString>

namespace orl::imaging {

// Large enough for a 50-megapixel photo, decoded at four bytes a pixel.
inline constexpr qint64 kMaxPicturePixels = 64'000'000;

struct LoadedPicture {
    QImage image;   // Format_RGB32; null when the file could not be read
    QString error;  // why not, for the user
    bool ok() const { return !image.isNull(); }
};

// Transparent parts are laid on white, since the saved copies are JPEGs.
LoadedPicture loadPicture(const QString& path);

// A large JPEG read in two steps, so that a view can show it before the
// whole photo is decoded: a stand-in read at a quarter or an eighth of the
// size, still covering a view of `cover` at the fitted display, and the
// photo read as loadPicture reads it (its check for damage included) on a
// worker thread. A picture that is not a JPEG, or too small for a stand-in
// to save time, is read whole at once.
struct StagedPicture {
    LoadedPicture now;            // the whole picture, or the stand-in while `whole` is read
    QSize wholeSize;              // the whole picture's upright size
    QFuture<LoadedPicture> whole; // valid only when `now` is a stand-in
    bool staged() const { return whole.isValid(); }
};
StagedPicture loadPictureInStages(const QString& path, QSize cover);

// -1 when the file does not exist.
qint64 fileSizeOnDisk(const QString& path);

}  // namespace orl::imaging
