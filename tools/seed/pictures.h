#pragma once
// The pictures the build draws into the program tree when they are missing.

#include "platform/paths/paths.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace orl::seed {

// The background picture of every shipped theme (its imagem), drawn where
// no file of that path exists. Returns the stored paths drawn.
QStringList drawMissingThemePictures(const paths::Paths& tree);

// The placeholder picture boxes show while a picture loads.
QStringList drawMissingScreenPictures(const paths::Paths& tree);

// Writes a JPEG through a temporary file, so a picture is whole or absent.
void saveJpeg(const QImage& image, const QString& path);

}  // namespace orl::seed
