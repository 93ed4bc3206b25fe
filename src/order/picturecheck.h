#pragma once
// The picture check of a calendar order: every picture a page row names must
// be a JPEG or BMP copy (by the last three letters of its trimmed path, in
// any letter case) that is still in the project pictures folder.

#include <QString>
#include <QStringList>

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Table;
}

namespace orl::order {

struct PictureCheck {
    bool imagesareok = true;
    bool otherTypes = false;        // some picture is neither .jpg nor .bmp
    QStringList missing;            // stored paths whose files are gone

    // The one message the check shows when it fails.
    QString message() const;
};

// Scans every row of `pages` under its view, from the first, and in each row
// the picture fields `<prefix>1` to `<prefix><count>`; blank fields pass.
PictureCheck checkPictures(tables::Table& pages, const QString& prefix, int count, const paths::Paths& paths);

inline const QString kPictureCheckTitle = QStringLiteral("Orlenda Image Check");

}  // namespace orl::order
