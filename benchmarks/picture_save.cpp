// The picture dialog's Save of a 24-megapixel photo zoomed once (a crop of
// about 21 megapixels) until its designer's slot has its copy of the saved
// file: as Save once did it (the crop copied out of the photo, encoded, and
// the file read back for the slot) and as it does now (the part shown
// encoded where it lies, the slot's copy made from those pixels).
#include "benchmarksupport.h"
#include "designer/picturecopies.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/pictureview.h"

#include <QTemporaryDir>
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

}  // namespace

BENCHMARK_CAPTURE(saveUntilTheSlotHasItsCopy, copiedAndReadBack, false)
    ->Name("pictureSave/copiedAndReadBack")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(saveUntilTheSlotHasItsCopy, fromThePixels, true)
    ->Name("pictureSave/fromThePixels")->Unit(benchmark::kMillisecond)->Iterations(12);
