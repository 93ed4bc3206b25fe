#include "platform/report/jpegheader.h"

#include <QFile>

namespace orl::report {

namespace {
constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
// The frame headers are written before any image data, so the first 256 KB
// always hold them, even behind large metadata blocks.
constexpr qint64 kHeaderWindow = 256 * 1024;

int be16(const QByteArray& b, qsizetype at)
{
    return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

bool isFrameMarker(unsigned char m)
{
    // C0..CF are frame headers except C4 (Huffman tables), C8 (reserved)
    // and CC (arithmetic conditioning).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}
}  // namespace

std::optional<JpegHeader> readJpegHeader(const QByteArray& b)
{
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != kMarker
        || static_cast<unsigned char>(b[1]) != kStartOfImage)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != kMarker)
            return std::nullopt;
        const unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == kMarker) {  // fill byte
            ++at;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage)
            return std::nullopt;  // no frame header before the data
        const int length = be16(b, at + 2);
        if (length < 2)
            return std::nullopt;
        if (isFrameMarker(marker)) {
            if (at + 4 + 6 > b.size())
                return std::nullopt;
            JpegHeader h;
            h.precision = static_cast<unsigned char>(b[at + 4]);
            h.size = QSize(be16(b, at + 7), be16(b, at + 5));
            h.components = static_cast<unsigned char>(b[at + 9]);
            h.progressive = marker == 0xC2;
            // Only the Huffman-coded baseline, extended and progressive kinds
            // are plain DCT data a PDF reader decodes.
            if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2)
                h.precision = -1;
            return h;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<JpegHeader> readJpegHeaderOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readJpegHeader(file.read(kHeaderWindow));
}

bool embeddableInPdf(const JpegHeader& h)
{
    return h.precision == 8 && (h.components == 1 || h.components == 3) && !h.size.isEmpty();
}

}  // namespace orl::report
