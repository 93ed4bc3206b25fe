#pragma once
// The frame header of a JPEG file: enough to tell whether a PDF can carry
// the file's bytes unchanged (baseline or progressive, 8 bits, grey or
// colour) instead of decoding and compressing the photo again.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace orl::report {

struct JpegHeader {
    QSize size;
    int components = 0;   // 1 grey, 3 colour, 4 CMYK
    int precision = 0;    // bits per sample
    bool progressive = false;
};

std::optional<JpegHeader> readJpegHeader(const QByteArray& bytes);
std::optional<JpegHeader> readJpegHeaderOfFile(const QString& path);

// 8-bit grey or colour, baseline or progressive.
bool embeddableInPdf(const JpegHeader& header);

}  // namespace orl::report
