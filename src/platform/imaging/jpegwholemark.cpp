#include "platform/imaging/jpegwholemark.h"

#include <QFile>
#include <cstdint>
#include <cstring>
#include <optional>

#include <zlib.h>

namespace orl::imaging {
namespace {

// APP15, its length (the 24 bytes after the marker), our identifier; then
// the CRC-32 of the file's other bytes and the number of bytes after the
// mark, both big-endian.
constexpr char kMarkHead[] = "\xFF\xEF\x00\x18Orlenda whole";
constexpr qsizetype kMarkHeadSize = sizeof kMarkHead;  // the identifier's closing zero included
constexpr qsizetype kMarkSize = kMarkHeadSize + 8;
static_assert(kMarkSize == 26 && kMarkSize - 2 == 0x18);

std::uint32_t bigEndian32(const uchar* at)
{
    return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) | at[3];
}

void putBigEndian32(char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char(value >> (24 - 8 * i));
}

// Where the mark stands in a file that begins with `head`: after the
// start-of-image marker and the JFIF header that follows it, when there is
// one. -1 when the bytes are no JPEG.
qsizetype markPosition(const uchar* head, qsizetype size)
{
    if (size < 4 || head[0] != 0xFF || head[1] != 0xD8 || head[2] != 0xFF)
        return -1;
    if (size >= 11 && head[3] == 0xE0 && std::memcmp(head + 6, "JFIF", 5) == 0) {
        const qsizetype length = (qsizetype(head[4]) << 8) | head[5];
        return length >= 7 ? 4 + length : -1;
    }
    return 2;
}

// The CRC-32 of all but the `kMarkSize` bytes at `mark`.
std::uint32_t crcAround(const uchar* data, qsizetype size, qsizetype mark)
{
    const uLong crc = crc32_z(0L, data, size_t(mark));
    return std::uint32_t(crc32_z(crc, data + mark + kMarkSize, size_t(size - mark - kMarkSize)));
}

// The mark's CRC and length when `head` holds a mark at `mark`.
struct Mark {
    std::uint32_t crc;
    std::uint32_t length;
};

std::optional<Mark> markIn(const uchar* head, qsizetype size, qsizetype mark)
{
    if (mark < 0 || size < mark + kMarkSize || std::memcmp(head + mark, kMarkHead, kMarkHeadSize) != 0)
        return std::nullopt;
    return Mark{bigEndian32(head + mark + kMarkHeadSize), bigEndian32(head + mark + kMarkHeadSize + 4)};
}

// Enough of a file's start to hold the mark behind the longest JFIF header.
constexpr qsizetype kHeadBytes = 4 + 0xFFFF + kMarkSize;
// Read in pieces, so that a file cut short by another program meanwhile
// ends early instead of stopping this one.
constexpr qsizetype kPieceBytes = 1 << 20;

}  // namespace

QByteArray withWholeMark(const QByteArray& jpeg)
{
    const auto* data = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype mark = markPosition(data, jpeg.size());
    if (mark < 0 || mark > jpeg.size() || jpeg.size() - mark > qsizetype(UINT32_MAX))
        return jpeg;
    QByteArray marked;
    marked.reserve(jpeg.size() + kMarkSize);
    marked.append(jpeg.constData(), mark);
    marked.append(kMarkHead, kMarkHeadSize);
    marked.append(8, '\0');
    marked.append(jpeg.constData() + mark, jpeg.size() - mark);
    char* values = marked.data() + mark + kMarkHeadSize;
    putBigEndian32(values, crcAround(reinterpret_cast<const uchar*>(marked.constData()), marked.size(), mark));
    putBigEndian32(values + 4, std::uint32_t(jpeg.size() - mark));
    return marked;
}

bool isWholeAsMarked(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray piece = file.read(kHeadBytes);
    const auto* head = reinterpret_cast<const uchar*>(piece.constData());
    const qsizetype mark = markPosition(head, piece.size());
    const std::optional<Mark> found = markIn(head, piece.size(), mark);
    if (!found)
        return false;
    uLong crc = crc32_z(0L, head, size_t(mark));
    crc = crc32_z(crc, head + mark + kMarkSize, size_t(piece.size() - mark - kMarkSize));
    std::uint64_t after = std::uint64_t(piece.size() - mark - kMarkSize);
    piece.resize(kPieceBytes);
    for (;;) {
        const qint64 read = file.read(piece.data(), kPieceBytes);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        after += std::uint64_t(read);
        if (after > found->length)
            return false;
        crc = crc32_z(crc, reinterpret_cast<const uchar*>(piece.constData()), size_t(read));
    }
    return after == found->length && std::uint32_t(crc) == found->crc;
}

}  // namespace orl::imaging
