// The start to the launcher on a data folder of 1,000 and 10,000 wall-calendar
// projects, made as the new-project dialog makes them (about seven tables'
// rows each; 10,000 take a minute and a half to make, so 100,000 are left
// out): the scratch tables made anew, the launcher's tables opened and its
// list filled.
#include "benchmarksupport.h"

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/context.h"
#include "platform/ui/scriptedservices.h"
#include "shell/installscreens.h"
#include "shell/newprojectrows.h"
#include "shell/starter.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace orl;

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

ProjectTree& tree(int projects)
{
    static std::map<int, std::unique_ptr<ProjectTree>> built;
    auto& t = built[projects];
    if (!t)
        t = std::make_unique<ProjectTree>(projects);
    return *t;
}

void startToLauncher(benchmark::State& state)
{
    benchmarks::ensureApplication();
    ProjectTree& t = tree(int(state.range(0)));
    paths::Settings settings(t.paths->settingsFile());
    ui::ScriptedServices services;
    ui::SharedValues shared;
    const ui::Context context{*t.paths, services, settings, shared};
    shell::ShellScreens screens;
    shell::installShellScreens(screens);
    const QString folder = QDir::currentPath();
    benchmarks::resetPeakMemory();
    for (auto _ : state) {
        shell::Starter starter(context, screens);
        starter.start();
        benchmark::DoNotOptimize(starter.launcher());
        state.PauseTiming();
        starter.shutit();
        state.ResumeTiming();
    }
    QDir::setCurrent(folder);
    state.counters["peak_MB"] = benchmarks::peakMemoryMB();
}

BENCHMARK(startToLauncher)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Iterations(3);

}  // namespace
