/*
 * Passes the script to the interpreter with -c, so the script finds args from sys.argv[1] on, and
 * returns exit code -1 after a crash.
 */
#include "python.h"

#include <QProcess>

namespace orl::test {

PythonRun runPython(const QString& script, const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace orl::test
