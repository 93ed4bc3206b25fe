/*
 * Turns a description's name into a file path and hands out one shared, read-only description for
 * each path, reading the file on first request.
 */
#include "designer/layoutlibrary.h"

#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QHash>

namespace orl::designer {

QString layoutDescriptionsDir(const paths::Paths& paths) { return paths.programDir() + QStringLiteral("/layouts"); }

std::shared_ptr<const report::LayoutDescription> layoutDescription(const paths::Paths& paths, const QString& name)
{
    // Keyed by the full path, so equal names under different program directories stay apart.
    static QHash<QString, std::shared_ptr<const report::LayoutDescription>> read;
    const QString file = layoutDescriptionsDir(paths) + u'/' + name + QLatin1String(report::kLayoutSourceExtension);
    if (auto it = read.constFind(file); it != read.constEnd())
        return *it;
    if (!QFileInfo::exists(file))
        throw report::LayoutSourceError(QStringLiteral("%1: the page description is missing").arg(file).toStdString());
    auto description = std::make_shared<const report::LayoutDescription>(report::readLayoutDescription(file));
    // Reached only after a successful read; a failed one throws earlier, and the next call tries
    // the file again.
    read.insert(file, description);
    return description;
}

}  // namespace orl::designer
