// The picture dialog's Save of a 24-megapixel photo zoomed once (a crop of
// about 17 megapixels) until its designer's slot has its copy of the saved
// file: with the crop copied out of the photo and the file read back for
// the slot (as Save once did), or with the part shown encoded where it lies
// and the slot's copy made from those pixels (as it does now); both with
// the writer of today. And the encode alone, in one piece (as the writer
// once did) or in bands on the machine's cores.
#include "benchmarksupport.h"
#include "designer/picturecopies.h"
#include "platform/imaging/jpegbands.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/pictureview.h"

#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

using namespace orl;

const designer::CopyNeed kSlot{QSize(450, 338), designer::Fit::Cut};
constexpr int kLargeSourceFactor = 20;  // the factor of a camera's photo

struct Session {
    QTemporaryDir dir;
    imaging::PictureView view{QSize(397, 297)};
    QString target = dir.filePath("Ann_01Image01.jpg");

    Session()
    {
        view.setPicture(benchmarks::cameraPhoto({6000, 4000}));
        view.setZoomInReach(QSize(397, 298));
        view.zoomBy(2);
    }
};

void saveUntilTheSlotHasItsCopy(benchmark::State& state, bool fromThePixels)
{
    benchmarks::ensureApplication();
    Session session;
    for (auto _ : state) {
        QImage slotCopy;
        if (fromThePixels) {
            const QImage part = session.view.visiblePart();
            if (!imaging::saveJpeg(part, session.target, kLargeSourceFactor).ok())
                state.SkipWithError("save failed");
            designer::keepCopyOfWritten(session.target, part);
            slotCopy = designer::pictureCopy(session.target, kSlot);
        } else {
            const QImage crop = session.view.crop();
            if (!imaging::saveJpeg(crop, session.target, kLargeSourceFactor).ok())
                state.SkipWithError("save failed");
            slotCopy = designer::pictureCopy(session.target, kSlot);
        }
        benchmark::DoNotOptimize(slotCopy.constBits());
    }
    state.counters["crop_MP"] = session.view.geometry().visiblePictureRect().width()
                                * double(session.view.geometry().visiblePictureRect().height()) / 1e6;
}

// The encode alone of that crop, in one piece or in bands on the cores, at
// the quality of a camera's photo (factor 20) and of a small source (2).
void encodeTheCrop(benchmark::State& state)
{
    benchmarks::ensureApplication();
    Session session;
    const QImage part = session.view.visiblePart();
    const int quality = imaging::jpegQuality(int(state.range(0)));
    const int bands = state.range(1) ? QThread::idealThreadCount() : 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::encodeJpegInBands(part, quality, bands).size());
    state.counters["bands"] = bands;
}

}  // namespace

BENCHMARK(encodeTheCrop)
    ->Name("pictureSave/encode")->ArgNames({"factor", "bands"})->ArgsProduct({{20, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(saveUntilTheSlotHasItsCopy, copiedAndReadBack, false)
    ->Name("pictureSave/copiedAndReadBack")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(saveUntilTheSlotHasItsCopy, fromThePixels, true)
    ->Name("pictureSave/fromThePixels")->Unit(benchmark::kMillisecond)->Iterations(12);
