#pragma once
// The last step of a PDF file, done with libqpdf: each page gets its exact
// size (Qt rounds the page box to whole points), the stand-in images are
// given their photos' own JPEG data, and the file is encrypted (AES-256)
// when it has passwords.

#include "platform/report/pdfpictures.h"

#include <QSizeF>
#include <QString>
#include <vector>

namespace orl::report {

struct PdfProtection {
    QString ownerPassword;
    QString userPassword;
    bool any() const { return !ownerPassword.isEmpty() || !userPassword.isEmpty(); }
};

// Reads `input`, writes `output`. False with `error` set (it never holds a
// password) when the file could not be finished.
// `pagePoints` holds each page's exact size in points; the page keeps its
// top-left corner where it was painted.
bool finishPdf(const QString& input, const QString& output, const std::vector<QSizeF>& pagePoints,
               const StandIns& standIns, const PdfProtection& protection, QString* error);

}  // namespace orl::report
