// Resolving a stored picture path spelled otherwise than its folder on disk
// ("ProjectImages\..." for sources/projectimages), as the designers do for
// every slot of every page they show, in a working folder holding the
// shipped layouts and pictures (about 300 entries).
#include "platform/paths/paths.h"
#include "shippedtree.h"

#include <QDateTime>
#include <QFile>
#include <benchmark/benchmark.h>
#include <utime.h>

namespace {

using namespace orl;

void resolveOtherCase(benchmark::State& state)
{
    const benchmarks::ShippedTree tree;
    for (int i = 0; i < 150; ++i)
        QFile(tree.paths->imagesDir() + QString("/picture%1.jpg").arg(i)).open(QIODevice::WriteOnly);
    QFile(tree.paths->projectImagesDir() + "/Wall_01Image01.jpg").open(QIODevice::WriteOnly);
    // A working folder as it stands between sessions: unchanged for a while.
    const std::time_t earlier = QDateTime::currentDateTime().addSecs(-60).toSecsSinceEpoch();
    const utimbuf times{earlier, earlier};
    ::utime(QFile::encodeName(tree.paths->sourcesDir()).constData(), &times);
    for (auto _ : state) {
        const auto file = tree.paths->resolve("ProjectImages\\Wall_01Image01.jpg");
        if (!file || !QFile::exists(*file))
            state.SkipWithError("the stored path did not resolve");
    }
}

}  // namespace

BENCHMARK(resolveOtherCase)->Name("paths/resolve_stored_path_in_other_case")->Unit(benchmark::kMicrosecond);
