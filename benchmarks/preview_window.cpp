// The print preview window of a page whose left half a photo of the size
// the picture dialog saves (4764 x 3573, a 6000 x 4000 photo's crop) fills:
// from the window made until its page is painted on the screen, for a photo
// not drawn before and for the same photo again (a preview opened again).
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

void previewPhotoPage(benchmark::State& state, bool samePhoto)
{
    ensureApplication();
    static QTemporaryDir folder;
    const QString made = folder.filePath("made.jpg");
    if (!QFile::exists(made))
        cameraPhoto({4764, 3573}).save(made, "JPEG", 92);
    ProblemLog problems;
    RunValues values;
    values.pictureFile = [](const QString& stored) { return stored; };
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString photo = folder.filePath(QString("photo%1.jpg").arg(samePhoto ? 0 : shown++));
        if (!QFile::exists(photo))
            QFile::copy(made, photo);
        const Layout layout = photoPage(photo);
        state.ResumeTiming();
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

BENCHMARK_CAPTURE(previewPhotoPage, new_photo, false)
    ->Name("report/preview_window_photo_page_new_photo")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(previewPhotoPage, same_photo, true)
    ->Name("report/preview_window_photo_page_same_photo")->Unit(benchmark::kMillisecond)->Iterations(10);
