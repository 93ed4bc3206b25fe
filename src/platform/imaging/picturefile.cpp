#include "platform/imaging/picturefile.h"

#include "platform/imaging/jpegintegrity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <future>

namespace orl::imaging {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("orl::imaging", text); }

QImage opaqueRgb32(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

}  // namespace

LoadedPicture loadPicture(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        return {{}, tr("The picture \"%1\" cannot be found.").arg(name)};

    // The limit is Qt's own guard against huge allocations; ours is checked
    // first from the header so the user learns the real reason.
    QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {{}, tr("The picture \"%1\" is too large to edit (%2 megapixels; at most %3).")
                        .arg(name)
                        .arg(qint64(size.width()) * size.height() / 1'000'000)
                        .arg(kMaxPicturePixels / 1'000'000)};
    // A damaged JPEG decodes grey where its data ends; it must not be
    // mistaken for the photo. The check decodes the file once more, so it
    // runs beside the decode instead of after it.
    auto damageCheck = std::async(std::launch::async, [path] { return jpegDamage(path); });
    QImage image = reader.read();
    const std::optional<QString> damage = damageCheck.get();
    if (image.isNull())
        return {{}, tr("The picture \"%1\" cannot be read: %2.").arg(name, reader.errorString())};
    if (damage)
        return {{}, tr("The picture \"%1\" is damaged: %2.").arg(name, *damage)};
    return {opaqueRgb32(image), {}};
}

qint64 fileSizeOnDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

}  // namespace orl::imaging
