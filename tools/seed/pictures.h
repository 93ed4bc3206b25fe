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

// The pictures screens show: the placeholder picture boxes show while a
// picture loads, and the upload screens' picture. Returns the stored paths drawn.
QStringList drawMissingScreenPictures(const paths::Paths& tree);

// The launcher's pictures and the program's icon in the working folder.
// Returns the stored paths drawn.
QStringList drawMissingLauncherPictures(const paths::Paths& tree);

// A satellite over the Earth receiving the waves of a ground dish.
QImage drawUploadPicture(QSize size);

// Write a JPEG or a GIF (at most 256 colours, the most used ones) through a
// temporary file, so a picture is whole or absent.
void saveJpeg(const QImage& image, const QString& path);
void saveGif(const QImage& image, const QString& path);

}  // namespace orl::seed
