// The wall designer opened on a project whose thirteen photo pages are on
// nine-slot layouts, each slot a different 24-megapixel photo, then one page
// tab switch. "open_ms" and "switch_ms" run until the page is painted, its
// photos then being read on worker threads; "open_photos_ms" and
// "switch_photos_ms" until every photo of the page is painted. "peak_MB" is
// the process's peak resident memory during the benchmark.
// "next_switch_photos_ms" is a switch on to the next month once the one
// before was shown; "all_pages_grow_MB" what the resident memory grows by
// while every page is visited once more; "kept_copies_MB" what the kept
// copies hold then.

#include "benchmarksupport.h"

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/scriptedservices.h"
#include "shell/newprojectrows.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "wall/picalendarwall.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <benchmark/benchmark.h>

namespace orl::benchmarks {
namespace {

constexpr int kPhotoPages = 13;  // the cover and the twelve months
constexpr int kSlots = 9;
const QSize kPhotoSize(6000, 4000);

bool ensureWidgets()
{
    ensureApplication();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The photos are drawn once and kept in the build folder between runs.
QStringList cameraPhotos()
{
    const QString folder = QStringLiteral(ORLENDA_BINARY_DIR "/benchmark-photos/wall");
    QDir().mkpath(folder);
    QList<int> seeds;
    for (int i = 0; i < kPhotoPages * kSlots; ++i)
        seeds << i;
    QtConcurrent::blockingMap(seeds, [&folder](int seed) {
        const QString file = folder + QStringLiteral("/photo%1.jpg").arg(seed, 3, 10, QChar('0'));
        if (!QFile::exists(file))
            cameraPhoto(kPhotoSize, seed + 1).save(file, "JPG", 90);
    });
    QStringList files;
    for (int seed : seeds)
        files << folder + QStringLiteral("/photo%1.jpg").arg(seed, 3, 10, QChar('0'));
    return files;
}

struct Project {
    QTemporaryDir dir;
    std::unique_ptr<paths::Paths> paths;
    std::unique_ptr<paths::Settings> settings;
    ui::ScriptedServices services;
    ui::SharedValues shared;

    Project()
    {
        const QString root = dir.path();
        for (const char* folder : {"program", "sources/images", "sources/projectimages", "data", "pdf"})
            QDir().mkpath(root + "/" + folder);
        paths = std::make_unique<paths::Paths>(root);
        catalog::seedTables(paths->dataDir());
        QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths->programDir() + "/layouts");
        settings = std::make_unique<paths::Settings>(paths->settingsFile());
        const QStringList photos = cameraPhotos();
        tables::Session session(paths->searchPath());
        shell::writeWallCalendarRows(session, "Garden", 1, 2026, QDate(2026, 3, 10));
        session.open("lastpick").appendValues({{"scalname", "Garden"}});
        tables::Table& rows = session.open("cwallimages");
        for (rows.first(); !rows.eof(); rows.next()) {
            const int page = rows.integer("wl_month");
            if (page >= kPhotoPages)
                continue;
            rows.replace("wl_style", page % 2 ? "B1" : "B4");
            for (int slot = 1; slot <= kSlots; ++slot) {
                const QString name = QStringLiteral("Garden_%1Image0%2.jpg").arg(page, 2, 10, QChar('0')).arg(slot);
                const QString target = paths->projectImagesDir() + "/" + name;
                if (!QFile::exists(target))
                    QFile::link(photos[page * kSlots + slot - 1], target);
                rows.replace(QStringLiteral("wl_img%1").arg(slot), "projectimages\\" + name);
            }
        }
        session.closeAll();
    }

    ui::Context context() { return {*paths, services, *settings, shared}; }
};

// Until the photos read in the background are painted.
void allPhotosShown(QWidget& wall)
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    wall.grab();
}

int photosShown(wall::picalendarwall& wall)
{
    int shown = 0;
    for (designer::PictureSlot* slot : wall.layoutPage(wall.shownFramePage()).pictureSlots())
        shown += slot->showsPicture() ? 1 : 0;
    return shown;
}

void BM_WallDesignerOpenAndSwitch(benchmark::State& state)
{
    if (!ensureWidgets()) {
        state.SkipWithError("needs a widgets application");
        return;
    }
    Project project;
    double openMs = 0, switchMs = 0, openPhotosMs = 0, switchPhotosMs = 0;
    for (auto _ : state) {
        designer::dropPictureCopies();  // every opening reads its photos anew
        resetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        wall::picalendarwall wall(project.context(), {"Garden"}, {}, nullptr, QDate(2026, 3, 10));
        wall.resize(1560, 960);
        wall.show();
        wall.activate();  // as the window is first shown
        wall.grab();      // the page painted; its photos are being read
        openMs = double(clock.nsecsElapsed()) / 1e6;
        allPhotosShown(wall);
        openPhotosMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        wall.clickPageTab(4);
        wall.grab();
        switchMs = double(clock.nsecsElapsed()) / 1e6;
        allPhotosShown(wall);
        switchPhotosMs = double(clock.nsecsElapsed()) / 1e6;
        state.counters["open_ms"] = openMs;
        state.counters["open_photos_ms"] = openPhotosMs;
        state.counters["switch_ms"] = switchMs;
        state.counters["switch_photos_ms"] = switchPhotosMs;
        if (photosShown(wall) != kSlots)
            state.SkipWithError("the switched-to page does not show its nine photos");
        state.counters["peak_MB"] = peakMemoryMB();

        // The next month, as a person turns on after looking at this one: its
        // photos were read while the page above was shown.
        clock.restart();
        wall.clickPageTab(5);
        while (photosShown(wall) < kSlots)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        wall.grab();
        state.counters["next_switch_photos_ms"] = double(clock.nsecsElapsed()) / 1e6;

        // Every page visited once: what the copies of the pages left behind hold.
        const double afterTwoPages = residentMemoryMB();
        for (int page : {6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3, 4, 5}) {
            wall.clickPageTab(page);
            allPhotosShown(wall);
        }
        state.counters["all_pages_grow_MB"] = residentMemoryMB() - afterTwoPages;
        state.counters["kept_copies_MB"] = double(designer::keptCopiesBytes()) / (1 << 20);
        wall.close();
    }
}

BENCHMARK(BM_WallDesignerOpenAndSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orl::benchmarks
