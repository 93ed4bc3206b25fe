#pragma once
// The names of a book's files: the pictures of its slots, stored relative
// to the working folder, and the PDF file of a page in the PDF folder.

#include <QString>

namespace orl::book {

// "ProjectImages\<project>_<page>.BkImage0<slot>.jpg": the project name
// trimmed, the page without leading zeros.
QString slotPicturePath(const QString& project, int page, int slot);
// "<project>.pg<NN>.Pdf", the page in two digits.
QString pagePdfName(const QString& project, int page);

}  // namespace orl::book
