#pragma once
// Pictures for the imaging and picture-dialog tests, made on the fly.

#include <QByteArray>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace orl::test {

// A landscape with sky, sun, hills and a house: smooth areas and edges, so
// effects and crops show as they would on a photo.
inline QImage photoLike(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(190, 220, 250));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(w * 0.78, h * 0.22), h * 0.1, h * 0.1);
    QPainterPath hills;
    hills.moveTo(0, h * 0.65);
    hills.cubicTo(w * 0.3, h * 0.45, w * 0.6, h * 0.8, w, h * 0.55);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    QLinearGradient grass(0, h * 0.5, 0, h);
    grass.setColorAt(0, QColor(90, 160, 60));
    grass.setColorAt(1, QColor(30, 80, 20));
    p.setBrush(grass);
    p.drawPath(hills);
    p.setBrush(QColor(180, 60, 40));
    p.drawRect(QRectF(w * 0.2, h * 0.55, w * 0.15, h * 0.18));
    p.setBrush(QColor(90, 40, 30));
    p.drawPolygon(QPolygonF({QPointF(w * 0.18, h * 0.55), QPointF(w * 0.275, h * 0.44),
                             QPointF(w * 0.37, h * 0.55)}));
    p.end();
    return img;
}

// Two halves, left red and right blue, to tell orientation apart.
inline QImage leftRedRightBlue(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return img;
}

inline QByteArray jpegBytes(const QImage& img, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(img);
    return bytes;
}

// A file the JPEG writer saved, without the mark it puts behind the
// toolkit's 18-byte JFIF header to say the file is whole as written.
constexpr int kWholeMarkAt = 20;
constexpr int kWholeMarkSize = 26;

inline QByteArray withoutWholeMark(const QByteArray& saved)
{
    return saved.left(kWholeMarkAt) + saved.mid(kWholeMarkAt + kWholeMarkSize);
}

// A JPEG as a camera writes it: the pixels as the sensor saw them and an
// EXIF orientation tag (1 upright, 3 upside down, 6 and 8 turned) telling
// how to show them.
inline QByteArray jpegWithOrientation(const QImage& stored, int orientation)
{
    const QByteArray plain = jpegBytes(stored);
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8);                 // big-endian TIFF, IFD at 8
    exif += QByteArray("\0\x01", 2);                              // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);            // Orientation, SHORT, 1
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4);                            // no next IFD
    QByteArray app1("\xff\xe1", 2);
    const int length = exif.size() + 2;
    app1 += char(length >> 8);
    app1 += char(length & 0xff);
    app1 += exif;
    return plain.left(2) + app1 + plain.mid(2);  // right after the start-of-image marker
}

// The kinds of damage a photo file suffers: cut off halfway through its
// picture data (an interrupted copy), and an end-of-image marker written
// into the middle of the data, so the file still ends as a whole one does.
enum class JpegState { Whole, Truncated, CorruptMarker };

inline QByteArray jpegIn(JpegState state, const QByteArray& whole)
{
    QByteArray bytes = whole;
    switch (state) {
    case JpegState::Whole:
        break;
    case JpegState::Truncated:
        bytes.truncate(whole.size() * 2 / 3);
        break;
    case JpegState::CorruptMarker:
        bytes[whole.size() / 2] = char(0xFF);
        bytes[whole.size() / 2 + 1] = char(0xD9);
        break;
    }
    return bytes;
}

inline const char* nameOf(JpegState state)
{
    switch (state) {
    case JpegState::Whole: return "whole";
    case JpegState::Truncated: return "truncated";
    case JpegState::CorruptMarker: return "corrupt marker";
    }
    return "";
}

// A 1x1 red GIF (Qt writes no GIF files).
inline QByteArray redGif()
{
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                      "\xff\x00\x00\x00\x00\xff"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                      "\x02\x02\x44\x01\x00;",
                      6 + 7 + 6 + 10 + 5 + 1);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace orl::test
