// The print preview window of a page whose left half a photo of the size
// the picture dialog saves (4764 x 3573, a 6000 x 4000 photo's crop) fills:
// from the window made until its page is painted on the screen.
#include "benchmarksupport.h"
#include "photopage.h"
#include "platform/report/previewwindow.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

using namespace orl::report;
using namespace orl::benchmarks;

void previewPhotoPage(benchmark::State& state)
{
    ensureApplication();
    static QTemporaryDir folder;
    const QString photo = folder.filePath("cover.jpg");
    if (!QFile::exists(photo))
        cameraPhoto({4764, 3573}).save(photo, "JPEG", 92);
    ProblemLog problems;
    RunValues values;
    values.pictureFile = [](const QString& stored) { return stored; };
    const Layout layout = photoPage(photo);
    for (auto _ : state) {
        std::vector<Page> pages;
        pages.push_back(runLayout(layout, values, problems));
        PreviewWindow window(std::move(pages), [](QPrinter&) { return false; });
        window.show();
        const QDeadlineTimer deadline(5000);
        while (!window.windowHandle()->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        // The paint the exposure asked for.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.shownImage().constBits());
    }
}

}  // namespace

BENCHMARK(previewPhotoPage)->Name("report/preview_window_photo_page")->Unit(benchmark::kMillisecond)->Iterations(10);
