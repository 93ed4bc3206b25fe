#include "platform/imaging/picturefile.h"

#include "platform/imaging/jpegintegrity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrent>
#include <algorithm>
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

// Prepares `reader` for `path`; why the picture cannot be read, found before
// decoding it, or nothing.
QString refusal(const QString& path, QImageReader& reader)
{
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        return tr("The picture \"%1\" cannot be found.").arg(name);
    // The limit is Qt's own guard against huge allocations; ours is checked
    // first from the header so the user learns the real reason.
    QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
    reader.setFileName(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return tr("The picture \"%1\" is too large to edit (%2 megapixels; at most %3).")
            .arg(name)
            .arg(qint64(size.width()) * size.height() / 1'000'000)
            .arg(kMaxPicturePixels / 1'000'000);
    return {};
}

// The largest of 4 and 8 at which the picture, so reduced, still covers
// `cover` when fitted into it; 1 when neither does.
int standInDivisor(QSize upright, QSize cover)
{
    if (upright.isEmpty() || cover.isEmpty())
        return 1;
    const double room = std::max(double(upright.width()) / cover.width(), double(upright.height()) / cover.height());
    for (int divisor : {8, 4})
        if (room >= divisor)
            return divisor;
    return 1;
}

}  // namespace

LoadedPicture loadPicture(const QString& path)
{
    QImageReader reader;
    if (const QString why = refusal(path, reader); !why.isEmpty())
        return {{}, why};
    // A damaged JPEG decodes grey where its data ends; it must not be
    // mistaken for the photo. The check decodes the file once more, so it
    // runs beside the decode instead of after it.
    auto damageCheck = std::async(std::launch::async, [path] { return jpegDamage(path); });
    QImage image = reader.read();
    const std::optional<QString> damage = damageCheck.get();
    const QString name = QFileInfo(path).fileName();
    if (image.isNull())
        return {{}, tr("The picture \"%1\" cannot be read: %2.").arg(name, reader.errorString())};
    if (damage)
        return {{}, tr("The picture \"%1\" is damaged: %2.").arg(name, *damage)};
    return {opaqueRgb32(image), {}};
}

StagedPicture loadPictureInStages(const QString& path, QSize cover)
{
    QImageReader reader;
    if (const QString why = refusal(path, reader); !why.isEmpty())
        return {{{}, why}, {}, {}};
    const QSize stored = reader.size();
    const QSize upright =
        reader.transformation() & QImageIOHandler::TransformationRotate90 ? stored.transposed() : stored;
    const int divisor = standInDivisor(upright, cover);
    if (reader.format() != "jpeg" || divisor == 1) {
        LoadedPicture whole = loadPicture(path);
        const QSize size = whole.image.size();
        return {std::move(whole), size, {}};
    }
    // Both sizes are the stored picture's: the reader scales before it turns
    // the picture upright.
    reader.setScaledSize(reducedJpegSize(stored, divisor));
    QImage standIn = reader.read();
    if (standIn.isNull())
        return {{{}, tr("The picture \"%1\" cannot be read: %2.").arg(QFileInfo(path).fileName(), reader.errorString())},
                {}, {}};
    // The photo itself, checked for damage, ahead of the designers' copies
    // read in the background.
    return {{opaqueRgb32(standIn), {}},
            upright,
            QtConcurrent::task([path] { return loadPicture(path); }).withPriority(1).spawn()};
}

qint64 fileSizeOnDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

}  // namespace orl::imaging
