// One picture-dialog session on a 24-megapixel JPEG: open it, fit it in the
// landscape view, zoom in twice, and save the visible crop; with the peak
// memory of the process as a counter.
#include "platform/imaging/picturefile.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/viewgeometry.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const QString& photoFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage img(6000, 4000, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 4000);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(1, QColor(200, 170, 120));
        p.fillRect(img.rect(), sky);
        for (int i = 0; i < 600; ++i) {
            p.setPen(QColor::fromHsv((i * 37) % 360, 200, 200));
            p.drawLine((i * 997) % 6000, 0, (i * 631) % 6000, 4000);
        }
        p.end();
        const QString file = dir.filePath("photo24.jpg");
        img.save(file, "JPEG", 92);
        return file;
    }();
    return path;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

// The fitted display of a picture of `size` in the landscape view, drawn
// from `picture` (the picture itself or a stand-in of it).
void showFitted(const QImage& picture, QSize size)
{
    orl::imaging::ViewGeometry view(QSize(397, 297));
    view.setPictureSize(size);
    QImage shown = picture.scaled(view.displayedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(shown.constBits());
}

void openToFirstDisplay(benchmark::State& state)
{
    const QString file = photoFile();
    for (auto _ : state) {
        auto loaded = orl::imaging::loadPicture(file);
        showFitted(loaded.image, loaded.image.size());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

// As a person meets it: a photo not opened before in this process, so its
// check for damage is not yet known (a copy under a new name each time).
// In stages as the picture dialog opens it: a stand-in read at a reduced
// scale is shown while the photo is read on a worker thread (not timed).
void openNewPhotoToFirstDisplay(benchmark::State& state, bool inStages)
{
    QTemporaryDir copies;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = copies.filePath(QString("photo%1.jpg").arg(++count));
        QFile::copy(photoFile(), file);
        state.ResumeTiming();
        if (!inStages) {
            auto loaded = orl::imaging::loadPicture(file);
            showFitted(loaded.image, loaded.image.size());
            continue;
        }
        auto loaded = orl::imaging::loadPictureInStages(file, QSize(397, 297));
        showFitted(loaded.now.image, loaded.wholeSize);
        state.PauseTiming();
        loaded.whole.waitForFinished();
        state.ResumeTiming();
    }
}

void openZoomTwiceSaveCrop(benchmark::State& state)
{
    const QString file = photoFile();
    QTemporaryDir out;
    const QString target = out.filePath("crop.jpg");
    for (auto _ : state) {
        auto loaded = orl::imaging::loadPicture(file);
        orl::imaging::ViewGeometry view(QSize(397, 297));
        view.setPictureSize(loaded.image.size());
        view.zoomBy(2);
        view.zoomBy(2);
        const QImage crop = loaded.image.copy(view.visiblePictureRect());
        if (!orl::imaging::saveJpeg(crop, target, 2).ok())
            state.SkipWithError("save failed");
    }
    state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

BENCHMARK(openToFirstDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openNewPhotoToFirstDisplay, whole, false)
    ->Name("openNewPhotoToFirstDisplay")->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(openNewPhotoToFirstDisplay, in_stages, true)
    ->Name("openNewPhotoToFirstDisplayInStages")->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(openZoomTwiceSaveCrop)->Unit(benchmark::kMillisecond);
