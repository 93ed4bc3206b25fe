#include "platform/report/typefaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace orl::report {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

// Faces the themes and the font picker of other systems name, by the
// installed family of the same kind and, where there is one, the same
// widths. Keys in lower case.
const QHash<QString, QString>& faceTable()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("arial"), kSans},
        {QStringLiteral("arial narrow"), kSans},
        {QStringLiteral("helvetica"), kSans},
        {QStringLiteral("tahoma"), kSans},
        {QStringLiteral("verdana"), kSans},
        {QStringLiteral("ms sans serif"), kSans},
        {QStringLiteral("microsoft sans serif"), kSans},
        {QStringLiteral("segoe ui"), kSans},
        {QStringLiteral("calibri"), kSans},
        {QStringLiteral("trebuchet ms"), kSans},
        {QStringLiteral("century gothic"), kSans},
        {QStringLiteral("comic sans ms"), kSans},
        {QStringLiteral("sans serif"), kSans},
        // Installed, but a second sans beside the one every other sans
        // face prints in: a page sets one sans family.
        {QStringLiteral("dejavu sans"), kSans},
        {QStringLiteral("dejavu sans condensed"), kSans},
        {QStringLiteral("bitstream vera sans"), kSans},
        {QStringLiteral("sans-serif"), kSans},
        {QStringLiteral("times new roman"), kSerif},
        {QStringLiteral("times"), kSerif},
        {QStringLiteral("georgia"), kSerif},
        {QStringLiteral("garamond"), kSerif},
        {QStringLiteral("book antiqua"), kSerif},
        {QStringLiteral("palatino linotype"), kSerif},
        {QStringLiteral("cambria"), kSerif},
        {QStringLiteral("serif"), kSerif},
        {QStringLiteral("courier new"), kMono},
        {QStringLiteral("courier"), kMono},
        {QStringLiteral("lucida console"), kMono},
        {QStringLiteral("consolas"), kMono},
        {QStringLiteral("monospace"), kMono},
        {QStringLiteral("dejavu sans mono"), kMono},
    };
    return table;
}

bool isInstalled(const QString& family)
{
    static QMutex lock;
    static QHash<QString, bool> known;
    const QMutexLocker locker(&lock);
    const auto found = known.constFind(family.toLower());
    if (found != known.constEnd())
        return *found;
    bool installed = false;
    for (const QString& f : QFontDatabase::families())
        installed = installed || f.compare(family, Qt::CaseInsensitive) == 0;
    known.insert(family.toLower(), installed);
    return installed;
}

}  // namespace

QString installedFamily(const QString& face)
{
    const QString wanted = face.trimmed();
    if (wanted.isEmpty())
        return kSans;
    const auto mapped = faceTable().constFind(wanted.toLower());
    if (mapped != faceTable().constEnd())
        return *mapped;
    return isInstalled(wanted) ? wanted : kSans;
}

void installTypefaceSubstitutions()
{
    // Qt looks substitutions up without regard to letter case.
    for (auto it = faceTable().constBegin(); it != faceTable().constEnd(); ++it) {
        QFont::removeSubstitutions(it.key());
        QFont::insertSubstitution(it.key(), it.value());
    }
}

}  // namespace orl::report
