#pragma once
// The part of a picture file's name that names the page: "01" to "09" for
// pages 1 to 9, otherwise the page number right-aligned in two characters
// (" 0" for a front cover, "10" to "13"). Stored rows and files use the
// blank of the cover's part, so it must stay.

#include <QString>

namespace orl::designer {

QString pagePart(int page);

// "ProjectImages\<project>_<part><suffix>", the project name trimmed.
QString projectPicturePath(const QString& project, const QString& part, const QString& suffix);
// A photo slot's file: suffix "Image0<slot>.jpg".
QString slotPicturePath(const QString& project, int page, int slot);
// A page's imprint picture: suffix "CoImage.jpg".
QString imprintPicturePath(const QString& project, int page);

}  // namespace orl::designer
