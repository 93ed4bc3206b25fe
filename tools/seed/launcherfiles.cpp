/*
 * Draws the shipped launcher pictures that the program tree lacks and returns their stored names.
 * Each is drawn at its listed size and saved in the format its file suffix calls for. A picture
 * that can't be written throws, which ends the run with the earlier ones already in place.
 */
#include "pictures.h"

#include "shell/launcherpictures.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <stdexcept>

namespace orl::seed {

namespace {

// JPEG and this GIF writer keep no transparency: the drawing is laid on white.
QImage onWhite(const QImage& drawn)
{
    QImage flat(drawn.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is returned.
    QPainter(&flat).drawImage(0, 0, drawn);
    return flat;
}

void saveIco(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    QImageWriter writer(&file, "ico");
    // The order matters: open, encode, then commit, so a failed write never replaces the target.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + (writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                                  : file.errorString())
                                       .toStdString());
}

}  // namespace

QStringList drawMissingLauncherPictures(const paths::Paths& tree)
{
    QStringList drawn;
    for (const shell::ShippedPicture& picture : shell::shippedPictures()) {
        const auto path = tree.resolve(picture.stored);
        // A stored name that doesn't resolve to a path is skipped like one whose file exists.
        if (!path || QFileInfo::exists(*path))
            continue;
        const QImage image = shell::drawnImage(picture.stored, picture.size);
        const QString suffix = QFileInfo(*path).suffix().toLower();
        // Icons go out as drawn, without the white ground the other formats get.
        if (suffix == "ico")
            saveIco(image, *path);
        else if (suffix == "gif")
            saveGif(onWhite(image), *path);
        else
            saveJpeg(onWhite(image), *path);
        drawn << picture.stored;
    }
    return drawn;
}

}  // namespace orl::seed
