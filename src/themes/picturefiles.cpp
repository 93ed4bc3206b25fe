/*
 * Turns a stored path into one to show: absolute paths are only tidied, while relative ones go
 * through the program's resolver.
 */
#include "themes/picturefiles.h"

#include "platform/paths/paths.h"

#include <QDir>

namespace orl::themes {

QString pictureFileToShow(const paths::Paths& paths, const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return {};
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    return paths.resolve(text).value_or(QString());
}

}  // namespace orl::themes
