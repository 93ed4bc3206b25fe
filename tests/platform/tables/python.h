#pragma once
// Runs a Python script with the system interpreter, whose dbf modules the
// tests use as independent readers and writers of table files.

#include <QString>
#include <QStringList>

namespace orl::test {

struct PythonRun {
    int exitCode = -1;
    QString out;
    QString err;
};

PythonRun runPython(const QString& script, const QStringList& args = {});

}  // namespace orl::test
