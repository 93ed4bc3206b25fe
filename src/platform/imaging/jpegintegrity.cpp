#include "platform/imaging/jpegintegrity.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <csetjmp>
#include <cstdio>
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

// Decodes the whole file at an eighth of its size: every coefficient is
// still read, which is where damage shows, at a fraction of the cost.
std::optional<QString> decodeForDamage(const uchar* data, qint64 size)
{
    jpeg_decompress_struct info{};
    Listener listener;
    info.err = jpeg_std_error(&listener.manager);
    listener.manager.emit_message = onMessage;
    listener.manager.error_exit = onError;
    std::vector<JSAMPLE> row;
    if (setjmp(listener.failed) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
        info.scale_num = 1;
        info.scale_denom = 8;
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
        jpeg_start_decompress(&info);
        row.resize(size_t(info.output_width) * size_t(info.output_components));
        JSAMPROW rows[1] = {row.data()};
        while (info.output_scanline < info.output_height && listener.firstWarning < 0)
            jpeg_read_scanlines(&info, rows, 1);
        if (listener.firstWarning < 0)
            jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    if (listener.fatal)
        return QStringLiteral("its data cannot be decoded");
    if (listener.firstWarning == JWRN_JPEG_EOF)
        return QStringLiteral("the file ends before the picture does");
    if (listener.firstWarning >= 0)
        return QStringLiteral("part of its data is corrupt");
    return std::nullopt;
}

struct Known {
    qint64 size;
    QDateTime modified;
    std::optional<QString> damage;
};

QMutex knownLock;
QHash<QString, Known> known;

}  // namespace

std::optional<QString> jpegDamage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QString key = info.absoluteFilePath();
    {
        const QMutexLocker locker(&knownLock);
        const auto found = known.constFind(key);
        if (found != known.cend() && found->size == info.size() && found->modified == info.lastModified())
            return found->damage;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    std::optional<QString> damage;
    QByteArray bytes;
    if (!data && size > 0) {  // a file that cannot be mapped is read instead
        bytes = file.readAll();
        data = reinterpret_cast<const uchar*>(bytes.constData());
    }
    if (data && startsAsJpeg(data, size))
        damage = decodeForDamage(data, size);
    const QMutexLocker locker(&knownLock);
    known.insert(key, Known{info.size(), info.lastModified(), damage});
    return damage;
}

void rememberWholeJpeg(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    const QMutexLocker locker(&knownLock);
    known.insert(info.absoluteFilePath(), Known{info.size(), info.lastModified(), std::nullopt});
}

}  // namespace orl::imaging
