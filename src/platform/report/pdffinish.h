#pragma once
// The last step of a PDF file, done with libqpdf: each page gets its exact
// size with its corner at the origin (Qt rounds the page box to whole
// points), a page that carries bleed its TrimBox and BleedBox, the stand-in
// images are given their photos' own JPEG data, the font subsets their
// tagged names, and the file is encrypted (AES-256) when it has passwords.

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

// One page's exact size, and the bleed inside it on every side, in points.
struct PageBox {
    QSizeF size;
    double bleed = 0;
};

// Reads `input`, writes `output`. False with `error` set (it never holds a
// password) when the file could not be finished. The pages keep what was
// painted at their top-left corners.
bool finishPdf(const QString& input, const QString& output, const std::vector<PageBox>& pages,
               const StandIns& standIns, const PdfProtection& protection, QString* error);

}  // namespace orl::report
