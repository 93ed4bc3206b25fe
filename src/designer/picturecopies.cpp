#include "designer/picturecopies.h"

#include "platform/imaging/picturecache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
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
    const QSize size = reader.size();
    if (size.isValid()) {
        // A whole fraction (1/2, 1/4, 1/8) of the photo that still covers the
        // largest slot: the reader then decodes at that size directly, which
        // is several times quicker than decoding more and scaling down.
        int divisor = 1;
        while (divisor < 8 && std::max(size.width(), size.height()) / (divisor * 2) >= kCopySide)
            divisor *= 2;
        if (divisor > 1)  // both sizes are the stored picture's: the reader scales before it turns it upright
            reader.setScaledSize(QSize((size.width() + divisor - 1) / divisor, (size.height() + divisor - 1) / divisor));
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

QSet<QString>& inFlight()
{
    static QSet<QString> files;
    return files;
}

}  // namespace

CopyNotifier& CopyNotifier::instance()
{
    static CopyNotifier* notifier = new CopyNotifier;  // on the thread that first asks: the main one
    return *notifier;
}

QImage keptCopy(const QString& file)
{
    if (file.isEmpty())
        return {};
    const Stamp stamp = stampOf(file);
    if (!stamp.exists || !isCurrent(file, stamp))
        return {};
    QMutexLocker guard(&lock());
    return kept().value(file).image;
}

void readInBackground(const QString& file)
{
    if (file.isEmpty())
        return;
    CopyNotifier& notifier = CopyNotifier::instance();
    {
        QMutexLocker guard(&lock());
        if (inFlight().contains(file))
            return;
        inFlight().insert(file);
    }
    QThreadPool::globalInstance()->start([file, &notifier] {
        readIfNeeded(file);
        {
            QMutexLocker guard(&lock());
            inFlight().remove(file);
        }
        emit notifier.copyRead(file);  // queued to the main thread
    });
}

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
    for (const QString& file : files) {
        if (file.isEmpty() || wanted.contains(file))
            continue;
        // A copy that is kept and current needs no worker thread.
        const Stamp stamp = stampOf(file);
        if (stamp.exists && !isCurrent(file, stamp))
            wanted << file;
    }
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
    if (fit == Fit::Cut) {
        const QImage filled = copy.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        return filled.copy((filled.width() - box.width()) / 2, (filled.height() - box.height()) / 2, box.width(),
                           box.height());
    }
    const Qt::AspectRatioMode mode = fit == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    return copy.scaled(box, mode, Qt::SmoothTransformation);
}

}  // namespace orl::designer
