/*
 * Scans the picture fields of the page rows, sorts what it finds into wrong types and missing
 * files, and words the result as one message for the user.
 */
#include "order/picturecheck.h"

#include "platform/paths/paths.h"
#include "platform/tables/table.h"

#include <QFileInfo>

namespace orl::order {

QString PictureCheck::message() const
{
    // Either part can stand alone; with both faults a blank line parts them, and with neither the
    // text is empty.
    QStringList parts;
    if (otherTypes)
        parts << QStringLiteral("Our print service requires all images in your project be .jpg or .bmp. "
                                "Some are not. Please correct and re-run.");
    if (!missing.isEmpty())
        parts << QStringLiteral("These pictures of your project are no longer in the project pictures "
                                "folder:\n%1\nPlease choose them again in the designer and re-run.")
                     .arg(missing.join(u'\n'));
    return parts.join(QStringLiteral("\n\n"));
}

PictureCheck checkPictures(tables::Table& pages, const QString& prefix, int count, const paths::Paths& paths)
{
    PictureCheck check;
    // The scan moves the table's current row and ends past the last one, so a caller that needs a
    // row must go back to it.
    for (pages.first(); !pages.eof(); pages.next()) {
        for (int n = 1; n <= count; ++n) {
            const QString stored = pages.trimmed(prefix + QString::number(n));
            if (stored.isEmpty())
                continue;
            // Three letters are compared without the dot, so "a.jpeg" yields "PEG" and counts as
            // another type.
            const QString type = stored.right(3).toUpper();
            if (type != u"JPG" && type != u"BMP") {
                check.otherTypes = true;
                check.imagesareok = false;
                // A picture of the wrong type is not looked for on disk, so it is reported under
                // one fault.
                continue;
            }
            const auto file = paths.resolve(stored);
            if (!file || !QFileInfo(*file).isFile()) {
                check.missing << stored;
                check.imagesareok = false;
            }
        }
    }
    // A picture used on several pages is listed once.
    check.missing.removeDuplicates();
    return check;
}

}  // namespace orl::order
