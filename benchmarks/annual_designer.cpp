// The annual designer on its nine-slot layout (B1) and the CD-case designer
// on a three-slot layout (A4) in every month, each slot a different
// 24-megapixel photo. "open_ms" runs until the designer's page is painted,
// its photos then being read on worker threads, "open_photos_ms" until its
// photos are painted; for the CD case "switch_photos_ms" is a month switch
// (on to the next month, after the one before was looked at a while) until
// its photos are painted. Every opening starts with no photo read. "peak_MB"
// is the process's peak resident memory, "kept_copies_MB" what the kept
// copies of pictures hold at the end.

#include "designerbench.h"

#include "annual/cdcase.h"
#include "annual/openers.h"
#include "annual/picalendarannual.h"
#include "designer/picturecopies.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace orl::benchmarks {
namespace {

constexpr int kAnnualSlots = 9;
constexpr int kCdSlots = 3;

// An annual project and a CD-case project whose slots hold the photos.
struct AnnualTree : DesignerTree {
    AnnualTree()
    {
        const QStringList photos = cameraPhotoFiles(kAnnualSlots + 12 * kCdSlots);
        const auto stored = [&](const QString& name, int photo) {
            QFile::link(photos[photo], paths->projectImagesDir() + u'/' + name);
            return QStringLiteral("projectimages\\") + name;
        };
        tables::Session session(paths->searchPath());
        shell::writeAnnualCalendarRows(session, "Year", 2027);
        shell::writeCdCaseCalendarRows(session, "Disc", 1, 2027);
        tables::Table& lastpick = session.open("lastpick");
        lastpick.appendValues({{"scalname", "Year"}});
        lastpick.appendValues({{"scalname", "Disc"}});
        tables::Table& year = session.open("cannualimages");
        year.first();
        year.replace("it_style", "B1");
        for (int slot = 1; slot <= kAnnualSlots; ++slot)
            year.replace(QStringLiteral("it_img%1").arg(slot), stored(QStringLiteral("Year_%1.jpg").arg(slot), slot - 1));
        tables::Table& disc = session.open("ccdcaseimages");
        for (disc.first(); !disc.eof(); disc.next()) {
            const int month = disc.integer("it_month");
            disc.replace("it_style", "A4");
            for (int slot = 1; slot <= kCdSlots; ++slot)
                disc.replace(QStringLiteral("it_img%1").arg(slot),
                             stored(QStringLiteral("Disc_%1_%2.jpg").arg(month).arg(slot),
                                    kAnnualSlots + (month - 1) * kCdSlots + slot - 1));
        }
        session.closeAll();
    }
};

AnnualTree& tree()
{
    static AnnualTree t;
    return t;
}

template <class Designer>
void openDesigner(benchmark::State& state, const QString& project, annual::DesignerOpeners openers,
                  const std::function<void(Designer&)>& more = {})
{
    ensureApplication();
    tree();
    for (auto _ : state) {
        designer::dropPictureCopies();
        resetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        Designer screen(tree().context(), QVariantList{project}, openers);
        screen.resize(1400, 900);
        screen.show();
        screen.activate();
        QCoreApplication::processEvents();
        screen.grab();
        state.counters["open_ms"] = double(clock.nsecsElapsed()) / 1e6;
        if (!photosPainted(screen))
            state.SkipWithError("the photos are not painted");
        state.counters["open_photos_ms"] = double(clock.nsecsElapsed()) / 1e6;
        if (more)
            more(screen);
        settle();
        state.counters["peak_MB"] = peakMemoryMB();
        state.counters["kept_copies_MB"] = double(designer::keptCopiesBytes()) / (1 << 20);
    }
}

void BM_AnnualDesignerOpen(benchmark::State& state)
{
    openDesigner<annual::picalendarannual>(state, "Year", annual::annualOpeners({}));
}

void BM_CdCaseDesignerOpenAndSwitch(benchmark::State& state)
{
    openDesigner<annual::cdcase>(state, "Disc", annual::cdcaseOpeners({}), [&state](annual::cdcase& screen) {
        double total = 0;
        for (int month = 2; month <= 6; ++month) {
            settle();
            QElapsedTimer clock;
            clock.start();
            screen.switchMonth(month);
            if (!photosPainted(screen))
                state.SkipWithError("the photos are not painted");
            total += double(clock.nsecsElapsed()) / 1e6;
        }
        state.counters["switch_photos_ms"] = total / 5;
    });
}

BENCHMARK(BM_AnnualDesignerOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdCaseDesignerOpenAndSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orl::benchmarks
