#pragma once
// A written PDF read back as a print shop's tools see it (poppler-utils).

#include <QString>
#include <set>
#include <utility>

namespace orl::test {

// pdfinfo's "Page size:" of the file, "612 x 792 pts".
QString pdfPageSize(const QString& pdf);
// pdftotext's text of the file, its white space run together.
QString pdfText(const QString& pdf);
// The pixel sizes of the pictures in the file, as pdfimages lists them.
std::multiset<std::pair<int, int>> pdfImageSizes(const QString& pdf);

}  // namespace orl::test
