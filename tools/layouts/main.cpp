// Writes the report layout files from their geometry sources:
//   orlenda_layouts <source folder> <output folder> [<working folder to seed>]
// Every <name>.layout becomes <output folder>/<name>.lay, and so does each
// twin that order.twins names for it (the same description under another
// name). With a working folder, each layout file it lacks is copied there;
// one it has is left alone, since the program restyles its layouts in place.

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QTextStream>

using namespace orl::report;

namespace {

bool seed(const QString& built, const QString& folder, QTextStream& err)
{
    const QString name = QFileInfo(built).fileName();
    if (!orl::paths::findEntryIgnoringCase(folder, name).isEmpty())
        return true;
    try {
        writeLayout(folder + u'/' + name, readLayout(built));
    } catch (const LayoutError& e) {
        err << e.what() << Qt::endl;
        return false;
    }
    return true;
}

// "<twin> <description>" lines of order.twins: the description's name to its twins.
QMultiHash<QString, QString> readTwins(const QDir& sources, QTextStream& err, bool& ok)
{
    QMultiHash<QString, QString> twins;
    QFile file(sources.filePath(QStringLiteral("order.twins")));
    if (!file.exists())
        return twins;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << file.fileName() << ": cannot be read" << Qt::endl;
        ok = false;
        return twins;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).section(u'#', 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(u' ');
        if (words.size() != 2) {
            err << file.fileName() << ':' << number << ": expected <twin> <description>" << Qt::endl;
            ok = false;
            continue;
        }
        twins.insert(words[1].toLower(), words[0]);
    }
    return twins;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: orlenda_layouts <source folder> <output folder> [<working folder>]" << Qt::endl;
        return 2;
    }
    const QDir sources(args[1]);
    const QString output = args[2];
    const QString working = args.size() == 4 ? args[3] : QString();
    if (!QDir().mkpath(output) || (!working.isEmpty() && !QDir().mkpath(working))) {
        err << "cannot make the output folders" << Qt::endl;
        return 1;
    }
    bool ok = true;
    const QMultiHash<QString, QString> twins = readTwins(sources, err, ok);
    const QStringList files = sources.entryList({QStringLiteral("*") + QLatin1String(kLayoutSourceExtension)},
                                                QDir::Files, QDir::Name);
    for (const QString& file : files) {
        try {
            const LayoutDescription description = readLayoutDescription(sources.filePath(file));
            const Layout layout = description.toLayout();
            QStringList names{description.name};
            names += twins.values(description.name.toLower());
            for (const QString& name : names) {
                const QString built = output + u'/' + name + QLatin1String(kLayoutExtension);
                writeLayout(built, layout);
                if (!working.isEmpty())
                    ok = seed(built, working, err) && ok;
            }
        } catch (const LayoutSourceError& e) {
            err << e.what() << Qt::endl;
            ok = false;
        } catch (const LayoutError& e) {
            err << e.what() << Qt::endl;
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
