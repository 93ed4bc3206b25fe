// The start to the launcher on a data folder of 1,000 and 10,000 wall-calendar
// projects, made as the new-project dialog makes them (about seven tables'
// rows each; 10,000 take a minute and a half to make, so 100,000 are left
// out): the scratch tables made anew, the launcher's tables opened and its
// list filled.
#include "benchmarksupport.h"
#include "projecttree.h"

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/ui/context.h"
#include "platform/ui/scriptedservices.h"
#include "shell/installscreens.h"
#include "shell/starter.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orl;
using benchmarks::tree;
using benchmarks::ProjectTree;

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
