// Each picture-dialog effect on a 24-megapixel photo, with the sizes the
// landscape dialog gives it (a 6000x4000 photo in a 397-pixel-wide view).
#include "platform/imaging/dialogeffects.h"
#include "platform/imaging/effects.h"

#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using orl::imaging::Effect;

// Draws the photo at the first call and hands out the same one afterwards. The effects change a
// picture in place, so callers work on a copy of it.
const QImage& photo24()
{
    static const QImage photo = [] {
        QImage img(6000, 4000, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 2400);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(1, QColor(190, 220, 250));
        p.fillRect(img.rect(), sky);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 400; ++i) {
            p.setBrush(QColor::fromHsv((i * 37) % 360, 120 + i % 100, 80 + (i * 13) % 170));
            // The multipliers scatter the ellipses without a random source, so the picture is the
            // same in each run: for i = 7 the centre is at x = 6979 % 6000 = 979 and y = 1600 +
            // 4417 % 2400 = 3617.
            p.drawEllipse(QPoint((i * 997) % 6000, 1600 + (i * 631) % 2400), 40 + i % 160, 30 + i % 90);
        }
        return img;
    }();
    return photo;
}

void effect(benchmark::State& state, Effect which)
{
    orl::imaging::ViewGeometry view(QSize(397, 297));
    // The unit below is worked out from the view, so the picture's size has to be set first.
    view.setPictureSize(photo24().size());
    const double unit = orl::imaging::viewUnit(view);
    for (auto _ : state) {
        state.PauseTiming();
        // A deep copy of about 96 MB, made while the clock stands. A plain assignment would share
        // the pixels, and the effect's first write would then copy them inside the timed part.
        QImage picture = photo24().copy();
        state.ResumeTiming();
        orl::imaging::applyEffect(picture, which, unit, 1);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // An item is a pixel, 24 million an iteration, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * photo24().width() * photo24().height());
}

// Oil paint at a small and at the dialog's brush: the sliding window costs the same.
void oilPaintRadius(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QImage picture = photo24().copy();
        state.ResumeTiming();
        orl::imaging::oilPaint(picture, int(state.range(0)));
        benchmark::DoNotOptimize(picture.constBits());
    }
}

}  // namespace

BENCHMARK_CAPTURE(effect, OilPaint, Effect::OilPaint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Noise, Effect::Noise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Emboss, Effect::Emboss)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Invert, Effect::Invert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Mosaic, Effect::Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Sepia, Effect::Sepia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, BlackAndWhite, Effect::BlackAndWhite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Lighten, Effect::Lighten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Darken, Effect::Darken)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(effect, Blur, Effect::Blur)->Unit(benchmark::kMillisecond);
// Runs twice, with 5 and then 76 reaching oilPaint through range(0).
BENCHMARK(oilPaintRadius)->Arg(5)->Arg(76)->Unit(benchmark::kMillisecond);
