#include "platform/imaging/jpegbands.h"

#include <QBuffer>
#include <QImageWriter>
#include <QList>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <numeric>
#include <optional>

namespace orl::imaging {
namespace {

// Fewer rows a band would cost more in starting it than it saves.
constexpr int kLeastBandRows = 256;
// A multiple of every MCU height the writer uses (8, or 16 with colour
// subsampled vertically), so that each band but the last is whole MCU rows.
constexpr int kBandRowStep = 16;

QByteArray encodeWhole(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

// Rows of `picture`, sharing its pixels.
QImage rowsOf(const QImage& picture, int top, int height)
{
    QImage rows(picture.constScanLine(top), picture.width(), height, picture.bytesPerLine(), picture.format());
    rows.setDotsPerMeterX(picture.dotsPerMeterX());
    rows.setDotsPerMeterY(picture.dotsPerMeterY());
    return rows;
}

// Where a baseline JPEG of one scan keeps what the joining needs.
struct Layout {
    int frame = -1;     // the start-of-frame marker
    int scan = -1;      // the start-of-scan marker
    int coded = -1;     // the first byte of the scan's coded data
    int codedEnd = -1;  // the end-of-image marker after it
    int mcuWidth = 0;
    int mcuHeight = 0;
};

int bigEndian16(const uchar* at) { return (at[0] << 8) | at[1]; }

std::optional<Layout> layoutOf(const QByteArray& jpeg)
{
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    const int size = int(jpeg.size());
    if (size < 4 || d[0] != 0xFF || d[1] != 0xD8 || d[size - 2] != 0xFF || d[size - 1] != 0xD9)
        return std::nullopt;
    Layout layout;
    for (int i = 2; i + 4 <= size;) {
        if (d[i] != 0xFF)
            return std::nullopt;
        const uchar code = d[i + 1];
        const int length = bigEndian16(d + i + 2);
        if (code == 0xC0) {
            if (length < 8 || i + 2 + length > size)
                return std::nullopt;
            const int components = d[i + 9];
            int hMax = 1, vMax = 1;
            for (int c = 0; c < components && i + 11 + 3 * c < size; ++c) {
                hMax = std::max(hMax, d[i + 11 + 3 * c] >> 4);
                vMax = std::max(vMax, d[i + 11 + 3 * c] & 15);
            }
            layout.frame = i;
            layout.mcuWidth = components == 1 ? 8 : 8 * hMax;
            layout.mcuHeight = components == 1 ? 8 : 8 * vMax;
        } else if ((code >= 0xC1 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) || code == 0xDD) {
            return std::nullopt;  // not baseline, or restarts of its own
        } else if (code == 0xDA) {
            layout.scan = i;
            layout.coded = i + 2 + length;
            layout.codedEnd = size - 2;
            break;
        }
        i += 2 + length;
    }
    if (layout.frame < 0 || layout.scan < 0 || layout.coded > layout.codedEnd)
        return std::nullopt;
    return layout;
}

// The bands joined into one JPEG of `height` rows; empty when the writer
// wrote something this does not know how to join.
QByteArray joined(const QList<QByteArray>& bands, int height, int width, int bandHeight)
{
    std::vector<Layout> layouts;
    for (const QByteArray& band : bands) {
        const std::optional<Layout> layout = layoutOf(band);
        if (!layout)
            return {};
        layouts.push_back(*layout);
    }
    const Layout& first = layouts.front();
    if (first.mcuHeight == 0 || bandHeight % first.mcuHeight != 0)
        return {};
    const qint64 interval = qint64((width + first.mcuWidth - 1) / first.mcuWidth) * (bandHeight / first.mcuHeight);
    if (interval > 0xFFFF)
        return {};

    const qsizetype total = std::accumulate(bands.begin(), bands.end(), qsizetype(0),
                                            [](qsizetype sum, const QByteArray& b) { return sum + b.size(); });
    QByteArray jpeg;
    jpeg.reserve(total);
    jpeg += bands.front().left(first.scan);
    jpeg[first.frame + 5] = char(height >> 8);  // the frame's height: the whole picture's
    jpeg[first.frame + 6] = char(height & 0xFF);
    const char restartInterval[] = {char(0xFF), char(0xDD), 0, 4, char(interval >> 8), char(interval & 0xFF)};
    jpeg.append(restartInterval, sizeof restartInterval);
    jpeg += bands.front().mid(first.scan, first.coded - first.scan);
    for (qsizetype k = 0; k < bands.size(); ++k) {
        const Layout& l = layouts[size_t(k)];
        jpeg += bands[k].mid(l.coded, l.codedEnd - l.coded);
        if (k + 1 < bands.size()) {
            const char restart[] = {char(0xFF), char(0xD0 + k % 8)};
            jpeg.append(restart, 2);
        }
    }
    const char end[] = {char(0xFF), char(0xD9)};
    jpeg.append(end, 2);
    return jpeg;
}

}  // namespace

QByteArray encodeJpegInBands(const QImage& picture, int quality, int bands)
{
    const int height = picture.height();
    bands = std::min(bands, height / kLeastBandRows);
    if (bands < 2)
        return encodeWhole(picture, quality);
    const int bandHeight = ((height + bands - 1) / bands + kBandRowStep - 1) / kBandRowStep * kBandRowStep;
    QList<int> tops;
    for (int top = 0; top < height; top += bandHeight)
        tops << top;
    const QList<QByteArray> coded = QtConcurrent::blockingMapped(tops, [&](int top) {
        return encodeWhole(rowsOf(picture, top, std::min(bandHeight, height - top)), quality);
    });
    if (std::any_of(coded.begin(), coded.end(), [](const QByteArray& b) { return b.isEmpty(); }))
        return {};
    const QByteArray jpeg = joined(coded, height, picture.width(), bandHeight);
    return jpeg.isEmpty() ? encodeWhole(picture, quality) : jpeg;
}

}  // namespace orl::imaging
