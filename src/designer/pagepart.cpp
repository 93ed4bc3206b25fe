/*
 * Builds a project's picture paths, all of them through projectPicturePath, so that trimming and
 * separators stay alike.
 */
#include "designer/pagepart.h"

namespace orl::designer {

QString pagePart(int page)
{
    if (page >= 1 && page <= 9)
        return QStringLiteral("0") + QString::number(page);
    return QString::number(page).rightJustified(2, u' ');
}

QString projectPicturePath(const QString& project, const QString& part, const QString& suffix)
{
    return QStringLiteral("ProjectImages\\") + project.trimmed() + u'_' + part + suffix;
}

QString slotPicturePath(const QString& project, int page, int slot)
{
    // Project "Trip", page 0, slot 2 gives "ProjectImages\Trip_ 0Image02.jpg"; the blank before
    // the 0 comes from pagePart.
    return projectPicturePath(project, pagePart(page), QStringLiteral("Image0") + QString::number(slot) + ".jpg");
}

QString imprintPicturePath(const QString& project, int page)
{
    return projectPicturePath(project, pagePart(page), QStringLiteral("CoImage.jpg"));
}

}  // namespace orl::designer
