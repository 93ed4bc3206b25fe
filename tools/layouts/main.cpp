// Writes the report layout files from their geometry sources:
//   orlenda_layouts <source folder> <output folder> [<working folder to seed>]
// Every <name>.layout becomes <output folder>/<name>.lay. With a working
// folder, each layout file it lacks is copied there; one it has is left
// alone, since the program restyles its layouts in place.

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    const QStringList files = sources.entryList({QStringLiteral("*") + QLatin1String(kLayoutSourceExtension)},
                                                QDir::Files, QDir::Name);
    for (const QString& file : files) {
        try {
            const LayoutDescription description = readLayoutDescription(sources.filePath(file));
            const QString built = output + u'/' + description.name + QLatin1String(kLayoutExtension);
            writeLayout(built, description.toLayout());
            if (!working.isEmpty())
                ok = seed(built, working, err) && ok;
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
