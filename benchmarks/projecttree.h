#pragma once
// A program tree with a data folder of `projects` wall-calendar projects,
// made as the new-project dialog makes them (about seven tables' rows each);
// each size is made once per run.

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace orl::benchmarks {

struct ProjectTree {
    QTemporaryDir dir;
    QString root;
    std::unique_ptr<paths::Paths> paths;

    explicit ProjectTree(int projects)
    {
        root = dir.path();
        for (const char* folder : {"program", "sources/images", "sources/projectimages", "data", "pdf"})
            QDir(root).mkpath(folder);
        paths = std::make_unique<paths::Paths>(root);
        catalog::seedTables(paths->dataDir());
        tables::Session session(paths->searchPath());
        tables::Table& registry = session.open("lastpick");
        for (int p = 0; p < projects; ++p) {
            const QString name = QStringLiteral("Project %1").arg(p, 6, 10, QLatin1Char('0'));
            shell::writeWallCalendarRows(session, name, 1, 2027, QDate(2026, 12, 1));
            registry.appendValues({{"scalname", name}, {"sformname", "Wall Calendar"}});
        }
        session.closeAll();
    }
};

inline ProjectTree& tree(int projects)
{
    static std::map<int, std::unique_ptr<ProjectTree>> built;
    auto& t = built[projects];
    if (!t)
        t = std::make_unique<ProjectTree>(projects);
    return *t;
}

}  // namespace orl::benchmarks
