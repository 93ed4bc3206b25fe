/*
 * Turns an image into a GIF with a palette of its own. saveGif reduces the picture to at most 256
 * colours, then passes it line by line to giflib, whose output goes through writeToSaveFile into a
 * QSaveFile. The target is replaced only by the final commit, so a failure on the way leaves an
 * earlier file as it was.
 */
#include "pictures.h"

#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <gif_lib.h>
#include <stdexcept>
#include <vector>

namespace orl::seed {

namespace {

constexpr int kColours = 256;

// The 256 colours the picture uses most, each bin of 5 bits a channel
// averaged; a picture with fewer colours keeps them exactly.
QList<QRgb> paletteOf(const QImage& image)
{
    struct Bin {
        qint64 count = 0, red = 0, green = 0, blue = 0;
    };
    // The key packs the top five bits of each channel: (250, 200, 60) becomes 31, 25 and 7, key
    // 32551. Greens 200 to 207 all give 25, so such near shades share a bin.
    QHash<int, Bin> bins;
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit format, which saveGif ensures by converting first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            Bin& bin = bins[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
            ++bin.count;
            bin.red += qRed(c);
            bin.green += qGreen(c);
            bin.blue += qBlue(c);
        }
    }
    std::vector<Bin> ranked(bins.begin(), bins.end());
    std::sort(ranked.begin(), ranked.end(), [](const Bin& a, const Bin& b) { return a.count > b.count; });
    QList<QRgb> palette;
    for (const Bin& bin : ranked) {
        if (palette.size() == kColours)
            break;
        // A bin is counted as soon as it is created, so the divisor is at least 1.
        palette << qRgb(int(bin.red / bin.count), int(bin.green / bin.count), int(bin.blue / bin.count));
    }
    return palette;
}

[[noreturn]] void cannotWrite(const QString& path, const std::string& why)
{
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + why);
}

// giflib hands back the pointer given to EGifOpen as UserData, here the QSaveFile. The returned
// count tells it whether all bytes were taken.
int writeToSaveFile(GifFileType* gif, const GifByteType* data, int length)
{
    return int(static_cast<QSaveFile*>(gif->UserData)->write(reinterpret_cast<const char*>(data), length));
}

}  // namespace

void saveGif(const QImage& picture, const QString& path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Each pixel becomes an index into the palette just built, one byte wide, which is what
    // EGifPutLine takes.
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, paletteOf(rgb));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(path, file.errorString().toStdString());
    int error = 0;
    GifFileType* gif = EGifOpen(&file, writeToSaveFile, &error);
    if (!gif)
        cannotWrite(path, GifErrorString(error));

    // A GIF colour table holds a power of two of entries; the unused ones stay black.
    ColorMapObject* map = GifMakeMapObject(kColours, nullptr);
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < kColours; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    bool written = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
                   && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // The first failure clears the flag and ends the loop, keeping giflib's error code for the
    // message.
    for (int y = 0; written && y < indexed.height(); ++y)
        written = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    // giflib made its own copy of the map with the screen description, so this one can go before
    // the handle is closed.
    GifFreeMapObject(map);
    // The error text is fetched now because closing frees the handle that holds the code. A close
    // error is reported only if nothing failed earlier.
    const QString why = written ? QString() : QString::fromLatin1(GifErrorString(gif->Error));
    // Closing writes the trailer and frees the handle, whatever went before.
    if (EGifCloseFile(gif, &error) != GIF_OK && written)
        cannotWrite(path, GifErrorString(error));
    if (!written)
        cannotWrite(path, why.toStdString());
    if (!file.commit())
        cannotWrite(path, file.errorString().toStdString());
}

}  // namespace orl::seed
