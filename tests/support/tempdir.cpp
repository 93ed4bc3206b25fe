/*
 * Wraps a QTemporaryDir, which fills in the X's to get a unique name and deletes the folder when
 * destroyed.
 */
#include "support/tempdir.h"

#include <QDir>

namespace orl::test {

TempDir::TempDir() : dir_(QDir::tempPath() + "/orlenda-test-XXXXXX") {}

QString TempDir::path() const { return dir_.path(); }

QString TempDir::file(const QString& relative) const { return dir_.path() + "/" + relative; }

QString TempDir::makeProgramTree() const
{
    QDir root(dir_.path());
    // mkpath creates missing parents, so sources/ needs no entry.
    for (const char* sub : {"program", "sources/images", "sources/projectimages", "data", "pdf"})
        root.mkpath(sub);
    return dir_.path();
}

}  // namespace orl::test
