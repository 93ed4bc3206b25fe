// The annual designer on its nine-slot layout (B1) and the CD-case designer
// on a three-slot layout (A4) in every month, each slot a different
// 24-megapixel photo. "open_ms" runs until the designer's page is painted,
// its photos then being read on worker threads, "open_photos_ms" until its
// photos are painted; for the CD case "switch_photos_ms" is a month switch
// (on to the next month, after the one before was looked at a while) until
// its photos are painted. Every opening starts with no photo read. "peak_MB"
// is the process's peak resident memory, "kept_copies_MB" what the kept
// copies of pictures hold at the end.

#include "benchmarksupport.h"

#include "annual/cdcase.h"
#include "annual/openers.h"
#include "annual/picalendarannual.h"
#include "designer/picturecopies.h"
#include "designer/pictureslot.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/scriptedservices.h"
#include "shell/newprojectrows.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace orl::benchmarks {
namespace {

constexpr int kAnnualSlots = 9;
constexpr int kCdSlots = 3;

// A program tree with the shipped tables and layouts, an annual project and
// a CD-case project whose slots hold the photos.
struct AnnualTree {
    QTemporaryDir dir;
    std::unique_ptr<paths::Paths> paths;
    std::unique_ptr<paths::Settings> settings;
    ui::ScriptedServices services;
    ui::SharedValues shared;

    AnnualTree()
    {
        paths = std::make_unique<paths::Paths>(dir.path());
        paths->ensureFolders();
        catalog::seedTables(paths->dataDir());
        QDir().mkpath(paths->programDir());
        QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths->programDir() + "/layouts");
        settings = std::make_unique<paths::Settings>(paths->settingsFile());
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

    ui::Context context() { return {*paths, services, *settings, shared}; }
};

AnnualTree& tree()
{
    static AnnualTree t;
    return t;
}

// Until every shown slot with a photo has it painted.
void photosPainted(QWidget& screen)
{
    screen.grab();
    const auto pictures = screen.findChildren<designer::PictureSlot*>();
    QTimer awake;  // the wait below looks again at least this often
    awake.start(20);
    while (!std::all_of(pictures.begin(), pictures.end(), [](const designer::PictureSlot* slot) {
        return slot->file().isEmpty() || !slot->isVisible() || slot->pictureRead();
    }))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    screen.grab();
}

void settle()
{
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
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
        photosPainted(screen);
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
            photosPainted(screen);
            total += double(clock.nsecsElapsed()) / 1e6;
        }
        state.counters["switch_photos_ms"] = total / 5;
    });
}

BENCHMARK(BM_AnnualDesignerOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdCaseDesignerOpenAndSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orl::benchmarks
