#pragma once
// Saving a picture as a 24-bit JPEG file.

#include <QImage>
#include <QString>

namespace orl::imaging {

// The dialogs' quality factor is a compression factor (lower is finer); the
// writer's quality is 100 - factor, kept between 75 and 98 so that no saved
// picture is ruined and a lower factor is never coarser.
int jpegQuality(int qualityFactor);

struct SaveResult {
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Writes the whole file beside the target and only then puts it in the
// target's place, so a failed save leaves the earlier file as it was.
SaveResult saveJpeg(const QImage& picture, const QString& path, int qualityFactor);

}  // namespace orl::imaging
