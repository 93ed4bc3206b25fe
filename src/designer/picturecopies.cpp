#include "designer/picturecopies.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/picturecache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageIOHandler>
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
    bool whole = false;  // the photo at its own size: no slot asks for more
    quint64 lastUse = 0;
};

struct Read {
    QImage image;
    bool whole = true;
};

bool covers(const Kept& kept, const CopyNeed& need)
{
    if (need.box.isEmpty() || kept.whole)
        return true;
    const QSize have = kept.image.size();
    if (need.fit == Fit::Keep)  // drawn inside the box: as wide or as high as it is enough
        return have.width() >= need.box.width() || have.height() >= need.box.height();
    return have.width() >= need.box.width() && have.height() >= need.box.height();
}

// Copies of the pages near the one shown: three pages of nine copies read
// for the largest slot (14 MB a page), more pages of smaller slots; the
// copies used longest ago go first. A copy on screen is the slot's own and stays however this goes.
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

// The JPEG `file` of `upright` size read at `copy` size as the toolkit's
// reader reads it (at the smallest whole fraction still as large, then
// scaled), by the decoder that listens for damage; null when that decoder
// does not read it.
QImage reducedJpeg(const QString& file, QSize upright, QSize copy)
{
    auto reduced = [&](int divisor) {
        return QSize((upright.width() + divisor - 1) / divisor, (upright.height() + divisor - 1) / divisor);
    };
    int divisor = 1;
    while (divisor < 8 && reduced(divisor * 2).width() >= copy.width() && reduced(divisor * 2).height() >= copy.height())
        divisor *= 2;
    const QImage image = imaging::readReducedJpeg(file, divisor);
    if (image.isNull() || image.size() == copy)
        return image;
    return image.scaled(copy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Read readScaled(const QString& file, const CopyNeed& need)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    Read read;
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // The reader scales before it turns the picture upright, so it is
        // given the stored picture's size. Asked for a size, it decodes at
        // the smallest whole fraction (1/2, 1/4, 1/8) still as large, which
        // is several times quicker than decoding more and scaling down.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize upright = turned ? stored.transposed() : stored;
        const QSize copy = copySizeFor(upright, need);
        if (copy != upright) {
            reader.setScaledSize(turned ? copy.transposed() : copy);
            read.whole = false;
        }
        // A JPEG's decode here also tells whether it is whole, which its
        // first print then need not decode again to learn.
        if (reader.format() == "jpeg")
            read.image = reducedJpeg(file, upright, copy);
    }
    if (read.image.isNull())
        read.image = reader.read();
    if (!read.image.isNull() && read.image.format() != QImage::Format_RGB32 && !read.image.hasAlphaChannel())
        read.image = read.image.convertToFormat(QImage::Format_RGB32);
    return read;
}

// Under the lock.
void forget(QHash<QString, Kept>::iterator it)
{
    keptBytes -= it->image.sizeInBytes();
    kept().erase(it);
}

// The copy kept for `file` from now on: `read`, unless a larger copy of the
// same file was kept meanwhile (read for a larger slot on another thread).
QImage keep(const QString& file, const Stamp& stamp, Read read)
{
    QMutexLocker guard(&lock());
    if (const auto old = kept().find(file); old != kept().end()) {
        const QSize had = old->image.size();
        if (old->modified == stamp.modified && old->size == stamp.size && !read.whole
            && qint64(had.width()) * had.height() >= qint64(read.image.width()) * read.image.height()) {
            old->lastUse = ++useCounter;
            return old->image;
        }
        forget(old);
    }
    keptBytes += read.image.sizeInBytes();
    kept().insert(file, Kept{stamp.modified, stamp.size, read.image, read.whole, ++useCounter});
    while (keptBytes > kKeptBytes && kept().size() > 1) {
        auto oldest = kept().end();
        for (auto it = kept().begin(); it != kept().end(); ++it)
            if (it.key() != file && (oldest == kept().end() || it->lastUse < oldest->lastUse))
                oldest = it;
        if (oldest == kept().end())
            break;
        forget(oldest);
    }
    return read.image;
}

// The kept copy of `file` if it is current and covers `need` (null for a
// file that could not be read), marked as just used; nothing otherwise.
std::optional<QImage> currentCopy(const QString& file, const Stamp& stamp, const CopyNeed& need)
{
    QMutexLocker guard(&lock());
    const auto it = kept().find(file);
    if (it == kept().end() || it->modified != stamp.modified || it->size != stamp.size || !covers(*it, need))
        return std::nullopt;
    it->lastUse = ++useCounter;
    return it->image;
}

// The copy of `file`, read unless one covering `need` is kept and current.
QImage readIfNeeded(const QString& file, const CopyNeed& need)
{
    const Stamp stamp = stampOf(file);
    if (!stamp.exists)
        return {};
    if (std::optional<QImage> copy = currentCopy(file, stamp, need))
        return *copy;
    return keep(file, stamp, readScaled(file, need.box.isEmpty() ? kLargestSlot : need));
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

QSize copySizeFor(QSize photo, const CopyNeed& need)
{
    if (need.box.isEmpty() || photo.isEmpty())
        return photo;
    // One side is the box's; the other is rounded up, so that a copy scaled
    // down again keeps the photo's proportions to the pixel.
    const qint64 w = photo.width(), h = photo.height(), bw = need.box.width(), bh = need.box.height();
    const bool widthLeads = need.fit == Fit::Keep ? bw * h <= bh * w : bw * h >= bh * w;
    const QSize least = widthLeads ? QSize(int(bw), int((h * bw + w - 1) / w)) : QSize(int((w * bh + h - 1) / h), int(bh));
    // The decoder's smallest fraction that is as large: taken as it is when
    // it holds at most twice the pixels needed, which spares scaling it.
    QSize fraction = photo;
    for (int divisor = 2; divisor <= 8; divisor *= 2) {
        const QSize smaller(int((w + divisor - 1) / divisor), int((h + divisor - 1) / divisor));
        if (smaller.width() < least.width() || smaller.height() < least.height())
            break;
        fraction = smaller;
    }
    const auto pixels = [](QSize s) { return qint64(s.width()) * s.height(); };
    return pixels(fraction) <= 2 * pixels(least) ? fraction : least;
}

qint64 keptCopiesBytes()
{
    QMutexLocker guard(&lock());
    return keptBytes;
}

QImage keptCopy(const QString& file, const CopyNeed& need)
{
    if (file.isEmpty())
        return {};
    const Stamp stamp = stampOf(file);
    return stamp.exists ? currentCopy(file, stamp, need).value_or(QImage()) : QImage();
}

namespace {

void startReading(const QString& file, const CopyNeed& need, int priority)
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
    QThreadPool::globalInstance()->start([file, need, &notifier] {
        const bool read = !readIfNeeded(file, need).isNull();
        {
            QMutexLocker guard(&lock());
            inFlight().remove(file);
        }
        // Only a copy read is told: a slot repaints on it and would ask again,
        // so a missing or unreadable file would be read over and over.
        if (read)
            emit notifier.copyRead(file);  // queued to the main thread
    }, priority);
}

}  // namespace

void readInBackground(const QString& file, const CopyNeed& need) { startReading(file, need, 0); }

void readAheadInBackground(const QList<CopyRequest>& requests)
{
    for (const CopyRequest& request : requests) {
        const Stamp stamp = stampOf(request.file);
        if (stamp.exists && !currentCopy(request.file, stamp, request.need))
            startReading(request.file, request.need, -1);
    }
}

QImage pictureCopy(const QString& file, const CopyNeed& need)
{
    if (file.isEmpty())
        return {};
    return readIfNeeded(file, need);
}

void keepCopyOfWritten(const QString& file, const QImage& picture)
{
    const Stamp stamp = stampOf(file);
    if (!stamp.exists || picture.isNull())
        return;
    const QSize copy = copySizeFor(picture.size(), kLargestSlot);
    Read read;
    read.whole = copy == picture.size();
    // A copy of its own either way: the picture may be the writer's pixels.
    read.image = read.whole ? picture.copy() : picture.scaled(copy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (read.image.format() != QImage::Format_RGB32)
        read.image = read.image.convertToFormat(QImage::Format_RGB32);
    keep(file, stamp, std::move(read));
}

void prepareCopies(const QStringList& files)
{
    QStringList wanted;
    for (const QString& file : files) {
        if (file.isEmpty() || wanted.contains(file))
            continue;
        // A copy that is kept and current needs no worker thread.
        const Stamp stamp = stampOf(file);
        if (stamp.exists && !currentCopy(file, stamp, kLargestSlot))
            wanted << file;
    }
    if (wanted.size() <= 1) {
        for (const QString& file : wanted)
            readIfNeeded(file, kLargestSlot);
        return;
    }
    QtConcurrent::blockingMap(wanted, [](const QString& file) { readIfNeeded(file, kLargestSlot); });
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

QImage copyFor(const QString& file, QSize box, Fit fit, qreal pixelRatio)
{
    return drawnCopy(pictureCopy(file, {box * pixelRatio, fit}), box, fit, pixelRatio);
}

QImage drawnCopy(const QImage& copy, QSize box, Fit fit, qreal pixelRatio)
{
    const QSize pixels = box * pixelRatio;
    if (copy.isNull() || box.isEmpty())
        return {};
    QImage drawn;
    if (fit == Fit::Cut) {
        drawn = ui::cutToBox(copy, pixels);
    } else {
        const Qt::AspectRatioMode mode = fit == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
        drawn = copy.scaled(pixels, mode, Qt::SmoothTransformation);
    }
    drawn.setDevicePixelRatio(pixelRatio);
    return drawn;
}

}  // namespace orl::designer
