#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <QString>
#include <QTemporaryDir>

namespace orl::test {

class TempDir {
public:
    TempDir();
    QString path() const;
    QString file(const QString& relative) const;  // path() + "/" + relative
    // Creates the program tree under path(): program/, sources/ (images/,
    // projectimages/), data/, pdf/. Returns the root.
    QString makeProgramTree() const;

private:
    QTemporaryDir dir_;
};

}  // namespace orl::test
