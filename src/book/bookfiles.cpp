/*
 * Both names start from the trimmed project name, so padding from a table field never reaches the
 * disk.
 */
#include "book/bookfiles.h"

namespace orl::book {

QString slotPicturePath(const QString& project, int page, int slot)
{
    return QStringLiteral("ProjectImages\\%1_%2.BkImage0%3.jpg").arg(project.trimmed()).arg(page).arg(slot);
}

QString pagePdfName(const QString& project, int page)
{
    // Page 3 gives "pg03", page 12 "pg12".
    return QStringLiteral("%1.pg%2.Pdf").arg(project.trimmed()).arg(page, 2, 10, QLatin1Char('0'));
}

}  // namespace orl::book
