#include "platform/imaging/jpegintegrity.h"

#include "platform/imaging/jpegwholemark.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTransform>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace orl::imaging {
namespace {

struct Listener {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    int firstWarning = -1;  // libjpeg's message code
    bool fatal = false;
};

void onMessage(j_common_ptr info, int level)
{
    auto* listener = reinterpret_cast<Listener*>(info->err);
    if (level < 0 && listener->firstWarning < 0)
        listener->firstWarning = info->err->msg_code;
}

[[noreturn]] void onError(j_common_ptr info)
{
    auto* listener = reinterpret_cast<Listener*>(info->err);
    listener->fatal = true;
    std::longjmp(listener->failed, 1);
}

bool startsAsJpeg(const uchar* data, qint64 size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Decodes the whole file at 1/`divisor` of its size: every coefficient is
// still read, which is where damage shows, at a fraction of the cost. With
// `pixels`, the picture is kept there as the file stores it (null for a
// JPEG of a kind not decoded to RGB here, CMYK say) and read to its end
// whatever the damage, as other readers show it; without, the decode stops
// at the first sign of damage and takes the quicker ways that looks need not.
std::optional<QString> decodeForDamage(std::FILE* file, int divisor, QImage* pixels)
{
    jpeg_decompress_struct info{};
    Listener listener;
    info.err = jpeg_std_error(&listener.manager);
    listener.manager.emit_message = onMessage;
    listener.manager.error_exit = onError;
    std::vector<JSAMPLE> row;
    if (setjmp(listener.failed) == 0) {
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned int>(divisor);
        const bool rgb = info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK;
        if (pixels && rgb) {
            info.out_color_space = JCS_EXT_BGRX;  // Format_RGB32's bytes
        } else {
            pixels = nullptr;
            info.dct_method = JDCT_IFAST;
            info.do_fancy_upsampling = FALSE;
        }
        jpeg_start_decompress(&info);
        if (pixels)
            *pixels = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
        row.resize(size_t(info.output_width) * size_t(info.output_components));
        while (info.output_scanline < info.output_height && (pixels || listener.firstWarning < 0)) {
            JSAMPROW rows[1] = {pixels && !pixels->isNull() ? pixels->scanLine(int(info.output_scanline)) : row.data()};
            jpeg_read_scanlines(&info, rows, 1);
        }
        if (info.output_scanline == info.output_height)
            jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    if (listener.fatal) {
        if (pixels)
            *pixels = QImage();
        return QStringLiteral("its data cannot be decoded");
    }
    if (listener.firstWarning == JWRN_JPEG_EOF)
        return QStringLiteral("the file ends before the picture does");
    if (listener.firstWarning >= 0)
        return QStringLiteral("part of its data is corrupt");
    return std::nullopt;
}

std::atomic<quint64> decodes{0};

// The file decoded as decodeForDamage decodes it; no damage for a file that
// cannot be read or is no JPEG. It is read in pieces as it is decoded:
// little memory however large the photo, and a file cut short by another
// program meanwhile ends early instead of stopping this one. A file this
// program wrote and that is still as written needs no decoding to be known
// whole; any other, marked or not, is decoded.
std::optional<QString> inspect(const QString& path, int divisor, QImage* pixels)
{
    if (!pixels && isWholeAsMarked(path))
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "rb"),
                                                              &std::fclose);
    uchar start[3];
    if (!file || std::fread(start, 1, sizeof start, file.get()) != sizeof start || !startsAsJpeg(start, sizeof start))
        return std::nullopt;
    std::rewind(file.get());
    ++decodes;
    return decodeForDamage(file.get(), divisor, pixels);
}

// Turned as the camera's orientation tag says, in the order Qt's own reader
// turns its pictures.
QImage upright(QImage image, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    image = image.mirrored(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    return turn & QImageIOHandler::TransformationRotate90 ? image.transformed(QTransform().rotate(90)) : image;
}

struct Known {
    qint64 size;
    QDateTime modified;
    std::optional<QString> damage;
};

// A check under way, for the file as it stood when it began.
struct Pending {
    qint64 size;
    QDateTime modified;
    QFuture<std::optional<QString>> verdict;
};

QMutex knownLock;
QHash<QString, Known> known;
QHash<QString, Pending> pending;

// The file's verdict, ready when it is known, or the check under way for
// the file as it now stands; nullopt when neither. With knownLock held.
std::optional<QFuture<std::optional<QString>>> knownOrPending(const QString& key, const QFileInfo& info)
{
    const auto found = known.constFind(key);
    if (found != known.cend() && found->size == info.size() && found->modified == info.lastModified())
        return QtFuture::makeReadyFuture(found->damage);
    const auto under = pending.constFind(key);
    if (under != pending.cend() && under->size == info.size() && under->modified == info.lastModified())
        return under->verdict;
    return std::nullopt;
}

void keepVerdict(const QString& key, const QFileInfo& info, const std::optional<QString>& damage)
{
    const QMutexLocker locker(&knownLock);
    known.insert(key, Known{info.size(), info.lastModified(), damage});
    const auto under = pending.find(key);
    if (under != pending.end() && under->size == info.size() && under->modified == info.lastModified())
        pending.erase(under);
}

}  // namespace

QFuture<std::optional<QString>> jpegDamageLater(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    const QString key = info.absoluteFilePath();
    const QMutexLocker locker(&knownLock);
    if (auto verdict = knownOrPending(key, info))
        return *verdict;
    // The check keeps its verdict only after this lock is let go, so the
    // pending entry is always in place before it is removed.
    QFuture<std::optional<QString>> verdict = QtConcurrent::run([path, key, info] {
        const std::optional<QString> damage = inspect(path, 8, nullptr);
        keepVerdict(key, info, damage);
        return damage;
    });
    pending.insert(key, Pending{info.size(), info.lastModified(), verdict});
    return verdict;
}

std::optional<QString> jpegDamage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QString key = info.absoluteFilePath();
    std::optional<QFuture<std::optional<QString>>> verdict;
    {
        const QMutexLocker locker(&knownLock);
        verdict = knownOrPending(key, info);
    }
    if (verdict)
        return verdict->result();
    const std::optional<QString> damage = inspect(path, 8, nullptr);
    keepVerdict(key, info, damage);
    return damage;
}

QImage readReducedJpeg(const QString& path, int divisor)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QImage pixels;
    const std::optional<QString> damage = inspect(path, divisor, &pixels);
    keepVerdict(info.absoluteFilePath(), info, damage);
    return pixels.isNull() ? pixels : upright(std::move(pixels), QImageReader(path).transformation());
}

quint64 jpegsDecodedForDamage() { return decodes; }

void rememberWholeJpeg(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    keepVerdict(info.absoluteFilePath(), info, std::nullopt);
}

}  // namespace orl::imaging
