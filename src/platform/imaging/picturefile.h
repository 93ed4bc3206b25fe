#pragma once
// Reading a picture file (JPEG, PNG, GIF, BMP) into memory, upright as the
// camera meant it, and the size of a file on disk.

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

// -1 when the file does not exist.
qint64 fileSizeOnDisk(const QString& path);

}  // namespace orl::imaging
