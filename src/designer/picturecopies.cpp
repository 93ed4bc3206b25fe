#include "designer/picturecopies.h"

#include "platform/imaging/picturecache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

namespace orl::designer {

namespace {

struct Kept {
    QDateTime modified;
    qint64 size = -1;
    QImage image;
};

QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, Kept>& kept()
{
    static QHash<QString, Kept> copies;
    return copies;
}

struct Stamp {
    QDateTime modified;
    qint64 size = -1;
    bool exists = false;
};

Stamp stampOf(const QString& file)
{
    const QFileInfo info(file);
    return {info.lastModified(), info.size(), info.isFile()};
}

QImage readScaled(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && (size.width() > kCopySide || size.height() > kCopySide)) {
        // Both sizes are the stored picture's: the reader scales before it
        // turns the picture upright.
        reader.setScaledSize(size.scaled(kCopySide, kCopySide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && !image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

bool isCurrent(const QString& file, const Stamp& stamp)
{
    QMutexLocker guard(&lock());
    const auto it = kept().constFind(file);
    return it != kept().constEnd() && it->modified == stamp.modified && it->size == stamp.size;
}

void keep(const QString& file, const Stamp& stamp, QImage image)
{
    QMutexLocker guard(&lock());
    kept().insert(file, Kept{stamp.modified, stamp.size, std::move(image)});
}

void readIfNeeded(const QString& file)
{
    const Stamp stamp = stampOf(file);
    if (!stamp.exists || isCurrent(file, stamp))
        return;
    keep(file, stamp, readScaled(file));
}

}  // namespace

QImage pictureCopy(const QString& file)
{
    if (file.isEmpty())
        return {};
    const Stamp stamp = stampOf(file);
    if (!stamp.exists)
        return {};
    readIfNeeded(file);
    QMutexLocker guard(&lock());
    return kept().value(file).image;
}

void prepareCopies(const QStringList& files)
{
    QStringList wanted;
    for (const QString& file : files)
        if (!file.isEmpty() && !wanted.contains(file))
            wanted << file;
    if (wanted.size() <= 1) {
        for (const QString& file : wanted)
            readIfNeeded(file);
        return;
    }
    QtConcurrent::blockingMap(wanted, [](const QString& file) { readIfNeeded(file); });
}

void dropPictureCopies()
{
    {
        QMutexLocker guard(&lock());
        kept().clear();
    }
    imaging::dropAllCachedCopies();
}

QImage copyFor(const QString& file, QSize box, Fit fit)
{
    const QImage copy = pictureCopy(file);
    if (copy.isNull() || box.isEmpty())
        return {};
    const Qt::AspectRatioMode mode = fit == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    return copy.scaled(box, mode, Qt::SmoothTransformation);
}

}  // namespace orl::designer
