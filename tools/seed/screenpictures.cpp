/*
 * Draws the placeholder and upload pictures that are absent from the program tree and leaves
 * existing files as they are. A table pairs each stored path with a function that draws the image
 * and one that writes it, and a single loop resolves, checks, draws and saves. Another picture
 * needs just one more row. The JPEG writer at the end also serves the theme pictures.
 */
#include "pictures.h"

#include "picturetool/picturetool.h"

#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace orl::seed {

namespace {

QImage pleaseWait()
{
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, QColor(236, 238, 242));
    g.setColorAt(1, QColor(206, 210, 218));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(160, 165, 175), 2, Qt::DashLine));
    // The outline of a QRect reaches one pixel further right and down than its size, so 7 there
    // matches 6 at the left and top.
    p.drawRect(image.rect().adjusted(6, 6, -7, -7));
    QFont font("DejaVu Sans", 22, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(90, 96, 110));
    p.drawText(image.rect(), Qt::AlignCenter, "Please Wait...");
    return image;
}

QImage uploadPicture() { return drawUploadPicture(QSize(180, 150)); }

}  // namespace

QStringList drawMissingScreenPictures(const paths::Paths& tree)
{
    struct ScreenPicture {
        const char* stored;  // relative to the working folder
        QImage (*draw)();
        void (*save)(const QImage&, const QString&);
    };
    static const ScreenPicture pictures[] = {
        {"PleaseWait.jpg", pleaseWait, saveJpeg},
        {"images\\satelite.jpg", uploadPicture, saveJpeg},
        {"images\\satelite.gif", uploadPicture, saveGif},
    };
    QStringList drawn;
    for (const auto& picture : pictures) {
        // A path that can't be resolved is skipped silently, just like a file that exists.
        const auto path = tree.resolve(picture.stored);
        if (!path || QFileInfo::exists(*path))
            continue;
        picture.save(picture.draw(), *path);
        // Listed only once the save has returned.
        drawn << picture.stored;
    }
    return drawn;
}

void saveJpeg(const QImage& image, const QString& path) { picturetool::savePicture(image, path, "JPG", 90); }

}  // namespace orl::seed
