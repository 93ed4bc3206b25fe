#pragma once
// A written PDF read back as a print shop's tools see it (poppler-utils).

#include <QRectF>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

namespace orl::test {

// A poppler tool's standard output (pdftotext, pdfinfo, pdfimages, ...).
QString toolOutput(const QString& tool, const QStringList& arguments);
// One field of pdfinfo's list of the file ("Pages", "Page size"), trimmed.
QString pdfInfo(const QString& pdf, const QString& key);
// pdftotext -layout: the text as it is laid out on the pages, lines kept.
QString pdfLayoutText(const QString& pdf);

// pdfinfo's "Page size:" of the file, "612 x 792 pts".
QString pdfPageSize(const QString& pdf);
// pdftotext's text of the file, its white space run together.
QString pdfText(const QString& pdf);
// The pixel sizes of the pictures in the file, as pdfimages lists them.
std::multiset<std::pair<int, int>> pdfImageSizes(const QString& pdf);

// A box of the first page as pdfinfo -box gives it, in points from the
// bottom-left corner; null when the file has none.
QRectF pdfPageBox(const QString& pdf, const QString& box);

// The words of the first page with their boxes, in points from the top-left
// corner (pdftotext -bbox).
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString& pdf);

// Every picture placed on the pages: its pixels and the pixels per inch at
// which it prints there (pdfimages -list).
struct PdfPicture {
    int width = 0, height = 0;
    int xPpi = 0, yPpi = 0;
};
std::vector<PdfPicture> pdfPictures(const QString& pdf);

// The names of the fonts of the file, as pdffonts lists them.
QStringList pdfFontNames(const QString& pdf);

}  // namespace orl::test
