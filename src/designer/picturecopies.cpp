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
#include <optional>

namespace orl::designer {

namespace {

struct Kept {
    QDateTime modified;
    qint64 size = -1;
    QImage image;
    quint64 lastUse = 0;
};

// Copies of the pages near the one shown: a page of nine large photos holds
// about 14 MB of copies, so three pages fit; the copies used longest ago go
// first. A copy on screen is the slot's own and stays however this goes.
constexpr qint64 kKeptBytes = 48ll << 20;
quint64 useCounter = 0;
qint64 keptBytes = 0;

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

// Under the lock.
void forget(QHash<QString, Kept>::iterator it)
{
    keptBytes -= it->image.sizeInBytes();
    kept().erase(it);
}

void keep(const QString& file, const Stamp& stamp, QImage image)
{
    QMutexLocker guard(&lock());
    if (const auto old = kept().find(file); old != kept().end())
        forget(old);
    keptBytes += image.sizeInBytes();
    kept().insert(file, Kept{stamp.modified, stamp.size, std::move(image), ++useCounter});
    while (keptBytes > kKeptBytes && kept().size() > 1) {
        auto oldest = kept().end();
        for (auto it = kept().begin(); it != kept().end(); ++it)
            if (it.key() != file && (oldest == kept().end() || it->lastUse < oldest->lastUse))
                oldest = it;
        if (oldest == kept().end())
            break;
        forget(oldest);
    }
}

// The kept copy of `file` if it is current (null for a file that could not
// be read), marked as just used; nothing when it is not kept.
std::optional<QImage> currentCopy(const QString& file, const Stamp& stamp)
{
    QMutexLocker guard(&lock());
    const auto it = kept().find(file);
    if (it == kept().end() || it->modified != stamp.modified || it->size != stamp.size)
        return std::nullopt;
    it->lastUse = ++useCounter;
    return it->image;
}

// The copy of `file`, read unless it is kept and current.
QImage readIfNeeded(const QString& file)
{
    const Stamp stamp = stampOf(file);
    if (!stamp.exists)
        return {};
    if (std::optional<QImage> copy = currentCopy(file, stamp))
        return *copy;
    QImage image = readScaled(file);
    keep(file, stamp, image);
    return image;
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
    return stamp.exists ? currentCopy(file, stamp).value_or(QImage()) : QImage();
}

namespace {

void startReading(const QString& file, int priority)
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
    }, priority);
}

}  // namespace

void readInBackground(const QString& file) { startReading(file, 0); }

void readAheadInBackground(const QStringList& files)
{
    for (const QString& file : files) {
        const Stamp stamp = stampOf(file);
        if (stamp.exists && !currentCopy(file, stamp))
            startReading(file, -1);
    }
}

QImage pictureCopy(const QString& file)
{
    if (file.isEmpty())
        return {};
    return readIfNeeded(file);
}

void prepareCopies(const QStringList& files)
{
    QStringList wanted;
    for (const QString& file : files) {
        if (file.isEmpty() || wanted.contains(file))
            continue;
        // A copy that is kept and current needs no worker thread.
        const Stamp stamp = stampOf(file);
        if (stamp.exists && !currentCopy(file, stamp))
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
        keptBytes = 0;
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
