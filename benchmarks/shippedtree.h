#pragma once
// A program tree in a temporary folder with the shipped tables and the
// report layout files as the build writes them: all of them, or those
// whose file names match `layouts` ("wallcalendar1.*").

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace orl::benchmarks {

struct ShippedTree {
    QTemporaryDir dir;
    std::unique_ptr<paths::Paths> paths;

    explicit ShippedTree(const QStringList& layouts = {})
    {
        for (const char* sub : {"program", "sources/images", "sources/projectimages", "data", "pdf"})
            QDir(dir.path()).mkpath(sub);
        paths = std::make_unique<paths::Paths>(dir.path());
        catalog::seedTables(paths->dataDir());
        const QDir built(QStringLiteral(ORLENDA_BINARY_DIR) + "/layouts");
        for (const QString& file : built.entryList(layouts, QDir::Files))
            QFile::copy(built.filePath(file), paths->sourcesDir() + "/" + file);
    }
};

}  // namespace orl::benchmarks
