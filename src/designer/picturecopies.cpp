#include "designer/picturecopies.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/picturecache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QImageIOHandler>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <optional>

namespace orl::designer {

namespace {

struct Kept {
    QDateTime modified;
    qint64 size = -1;
    QImage image;
    bool whole = false;  // the photo at its own size: no slot asks for more
    quint64 lastUse = 0;
    bool pagePicture = false;  // shown by a slot or read ahead once: it goes when it is neither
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

// A copy made before any slot asks (of a picture just written) is made for
// a slot as large as the designers show.
const CopyNeed kLargestSlot{QSize(700, 700), Fit::Keep};

// The copies no slot shows and no page ahead holds (thumbnails, theme
// pictures): those used longest ago go first beyond this.
constexpr qint64 kLooseBytes = 16ll << 20;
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

// What is near the page shown: the files slots show (with how many show
// each), those of the pages read ahead, and those of the page shown before
// (a person often turns back to it).
QHash<QString, int>& onSlots()
{
    static QHash<QString, int> files;
    return files;
}

QSet<QString>& aheadFiles()
{
    static QSet<QString> files;
    return files;
}

struct ShownPages {
    QSet<QString> now;     // the slots' files as the last trim found them
    QSet<QString> before;  // and as they were before they last changed
};

ShownPages& shownPages()
{
    static ShownPages pages;
    return pages;
}

bool isNear(const QString& file)
{
    return onSlots().contains(file) || aheadFiles().contains(file) || shownPages().before.contains(file);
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
    int divisor = 1;
    while (divisor < 8) {
        const QSize smaller = imaging::reducedJpegSize(upright, divisor * 2);
        if (smaller.width() < copy.width() || smaller.height() < copy.height())
            break;
        divisor *= 2;
    }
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
    kept().insert(file, Kept{stamp.modified, stamp.size, read.image, read.whole, ++useCounter, isNear(file)});
    for (;;) {
        qint64 looseBytes = 0;
        auto oldest = kept().end();
        for (auto it = kept().begin(); it != kept().end(); ++it) {
            if (isNear(it.key()))
                continue;
            looseBytes += it->image.sizeInBytes();
            if (it.key() != file && (oldest == kept().end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (looseBytes <= kLooseBytes || oldest == kept().end())
            break;
        forget(oldest);
    }
    return read.image;
}

// Under the lock: the copies of pages no longer near go.
void forgetFallenOut()
{
    ShownPages& shown = shownPages();
    const QList<QString> files = onSlots().keys();
    const QSet<QString> now(files.begin(), files.end());
    if (now.isEmpty())
        shown = {};  // the designer is gone
    else if (now != shown.now)
        shown = {now, shown.now};
    for (auto it = kept().begin(); it != kept().end();) {
        if (isNear(it.key())) {
            it->pagePicture = true;
            ++it;
        } else if (it->pagePicture) {
            keptBytes -= it->image.sizeInBytes();
            it = kept().erase(it);
        } else {
            ++it;
        }
    }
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
    if (need.box.isEmpty())
        return {};
    return keep(file, stamp, readScaled(file, need));
}

QSet<QString>& inFlight()
{
    static QSet<QString> files;
    return files;
}

// The pages read ahead: their requests not started yet, how many of them
// are being read, and how many reads shown slots asked for are queued or
// running. They start once a slot of the shown page was painted, which
// asks for its own copies (`released`), and no shown read waits.
QList<CopyRequest> aheadQueue;
int aheadRunning = 0;
int shownReads = 0;
bool released = false;
bool releasePosted = false;
bool trimPosted = false;

int aheadAtOnce() { return std::max(1, QThreadPool::globalInstance()->maxThreadCount() / 2); }

constexpr QEvent::Type kTrim = QEvent::Type(QEvent::User + 301);
constexpr QEvent::Type kRelease = QEvent::Type(QEvent::User + 302);

// Under the lock, on the main thread.
void post(QEvent::Type type, bool& posted)
{
    if (posted || !QCoreApplication::instance())
        return;
    posted = true;
    QCoreApplication::postEvent(&CopyNotifier::instance(), new QEvent(type));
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
        const QSize smaller = imaging::reducedJpegSize(photo, divisor);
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

enum class ReadKind { Shown, Ahead };

void startReading(const QString& file, const CopyNeed& need, ReadKind kind);

// Under the lock: the requests of the pages ahead that may start now.
QList<CopyRequest> takeAheadToStart()
{
    QList<CopyRequest> start;
    while (released && shownReads == 0 && aheadRunning + start.size() < aheadAtOnce() && !aheadQueue.isEmpty())
        start << aheadQueue.takeFirst();
    return start;
}

void startAhead(const QList<CopyRequest>& requests)
{
    for (const CopyRequest& request : requests)
        startReading(request.file, request.need, ReadKind::Ahead);
}

void startReading(const QString& file, const CopyNeed& need, ReadKind kind)
{
    if (file.isEmpty())
        return;
    CopyNotifier& notifier = CopyNotifier::instance();
    {
        QMutexLocker guard(&lock());
        if (inFlight().contains(file))
            return;
        inFlight().insert(file);
        ++(kind == ReadKind::Shown ? shownReads : aheadRunning);
    }
    QThreadPool::globalInstance()->start([file, need, kind, &notifier] {
        const bool read = !readIfNeeded(file, need).isNull();
        QList<CopyRequest> next;
        {
            QMutexLocker guard(&lock());
            inFlight().remove(file);
            --(kind == ReadKind::Shown ? shownReads : aheadRunning);
            next = takeAheadToStart();
        }
        // Only a copy read is told: a slot repaints on it and would ask again,
        // so a missing or unreadable file would be read over and over.
        if (read)
            emit notifier.copyRead(file);  // queued to the main thread
        startAhead(next);
    }, kind == ReadKind::Shown ? 0 : -1);
}

}  // namespace

void CopyNotifier::customEvent(QEvent* e)
{
    QList<CopyRequest> start;
    {
        QMutexLocker guard(&lock());
        if (e->type() == kTrim) {
            // Once the page shown has held what it shows: what fell out goes.
            trimPosted = false;
            forgetFallenOut();
        } else if (e->type() == kRelease) {
            // Behind the paint: every slot of the page asked for its copy in it.
            releasePosted = false;
            released = true;
            start = takeAheadToStart();
        }
    }
    startAhead(start);
}

void readInBackground(const QString& file, const CopyNeed& need)
{
    if (file.isEmpty() || need.box.isEmpty())
        return;
    // A kept copy that covers the need asks no worker: told as read, every
    // slot showing it would draw it again for nothing.
    const Stamp stamp = stampOf(file);
    if (stamp.exists && !currentCopy(file, stamp, need))
        startReading(file, need, ReadKind::Shown);
}

void readAheadInBackground(const QList<CopyRequest>& requests)
{
    QList<CopyRequest> wanted;
    QSet<QString> files;
    for (const CopyRequest& request : requests) {
        if (request.file.isEmpty() || request.need.box.isEmpty())
            continue;
        files.insert(request.file);
        const Stamp stamp = stampOf(request.file);
        if (stamp.exists && !currentCopy(request.file, stamp, request.need))
            wanted << request;
    }
    QMutexLocker guard(&lock());
    aheadFiles() = files;
    aheadQueue = wanted;
    released = false;
    post(kTrim, trimPosted);
}

void shownSlotPainted()
{
    QMutexLocker guard(&lock());
    if (!released && !aheadQueue.isEmpty())
        post(kRelease, releasePosted);
}

void holdForSlot(const QString& file)
{
    if (file.isEmpty())
        return;
    QMutexLocker guard(&lock());
    ++onSlots()[file];
}

void releaseFromSlot(const QString& file)
{
    if (file.isEmpty())
        return;
    QMutexLocker guard(&lock());
    const auto it = onSlots().find(file);
    if (it == onSlots().end())
        return;
    if (--*it == 0)
        onSlots().erase(it);
    // With no slot left the designer is gone, and its pages ahead with it.
    if (onSlots().isEmpty()) {
        aheadFiles().clear();
        aheadQueue.clear();
    }
    post(kTrim, trimPosted);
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
    if (box.isEmpty())
        return {};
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
