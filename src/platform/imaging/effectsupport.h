#pragma once
// Pixel access shared by the effect files (not part of the public interface).

#include <QImage>
#include <algorithm>

namespace orl::imaging::detail {

// The effects work on 0xffRRGGBB pixels.
inline void makeRgb32(QImage& picture)
{
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
}

inline QRgb* row(QImage& picture, int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); }
inline const QRgb* row(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

inline int clampByte(int v) { return std::clamp(v, 0, 255); }

// Weighted grey, weights in thousandths summing to 1000.
inline int grey(QRgb p, int wr, int wg, int wb)
{
    return (wr * qRed(p) + wg * qGreen(p) + wb * qBlue(p) + 500) / 1000;
}

inline int roundedMean(long long sum, long long count) { return int((sum + count / 2) / count); }
// The same in 32 bits, much cheaper per pixel, for sums that fit.
inline int roundedMean32(int sum, int count) { return (sum + count / 2) / count; }

}  // namespace orl::imaging::detail
