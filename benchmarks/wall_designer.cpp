// The wall designer opened on a project whose thirteen photo pages are on
// nine-slot layouts, each slot a different 24-megapixel photo, then page tab
// switches as a person makes them, each after looking at the page before
// long enough for the months beside it to be read. "open_ms" and
// "switch_ms" run until the page is painted, its photos then being read on
// worker threads; "open_photos_ms" and "switch_photos_ms" until every photo
// of the page is painted. "switch" goes on to the month after the opened
// one, "next_switch" on to the one after that, "cold_switch" six months on,
// to a month no read has touched yet. "peak_MB" is the process's peak
// resident memory from the opening to the cold switch. Then every page is
// visited once more: "all_pages_grow_MB" is what the resident memory grows
// by, "kept_copies_peak_MB" the most the kept copies held after any page,
// "kept_copies_MB" what they hold at the end.

#include "designerbench.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "wall/picalendarwall.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace orl::benchmarks {
namespace {

constexpr int kPhotoPages = 13;  // the cover and the twelve months
constexpr int kSlots = 9;

bool ensureWidgets()
{
    ensureApplication();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

struct Project : DesignerTree {
    Project()
    {
        const QStringList photos = cameraPhotoFiles(kPhotoPages * kSlots);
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
};

int photosShown(wall::picalendarwall& wall)
{
    int shown = 0;
    for (designer::PictureSlot* slot : wall.layoutPage(wall.shownFramePage()).pictureSlots())
        shown += slot->pictureRead() ? 1 : 0;
    return shown;
}

struct SwitchTimes {
    double pageMs = 0;
    double photosMs = 0;
};

SwitchTimes switchTo(wall::picalendarwall& wall, int page, benchmark::State& state)
{
    settle();
    QElapsedTimer clock;
    clock.start();
    wall.clickPageTab(page);
    wall.grab();
    SwitchTimes times;
    times.pageMs = double(clock.nsecsElapsed()) / 1e6;
    if (!photosPainted(wall) || photosShown(wall) != kSlots)
        state.SkipWithError("a switched-to page does not show its nine photos");
    times.photosMs = double(clock.nsecsElapsed()) / 1e6;
    return times;
}

void BM_WallDesignerOpenAndSwitch(benchmark::State& state)
{
    if (!ensureWidgets()) {
        state.SkipWithError("needs a widgets application");
        return;
    }
    Project project;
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
        state.counters["open_ms"] = double(clock.nsecsElapsed()) / 1e6;
        if (!photosPainted(wall) || photosShown(wall) != kSlots)
            state.SkipWithError("the opened page does not show its nine photos");
        state.counters["open_photos_ms"] = double(clock.nsecsElapsed()) / 1e6;

        const SwitchTimes next = switchTo(wall, 4, state);
        state.counters["switch_ms"] = next.pageMs;
        state.counters["switch_photos_ms"] = next.photosMs;
        state.counters["next_switch_photos_ms"] = switchTo(wall, 5, state).photosMs;
        const SwitchTimes cold = switchTo(wall, 11, state);
        state.counters["cold_switch_ms"] = cold.pageMs;
        state.counters["cold_switch_photos_ms"] = cold.photosMs;
        settle();
        state.counters["peak_MB"] = peakMemoryMB();

        // Every page visited once: what the copies of the pages left behind hold.
        const double afterFourPages = residentMemoryMB();
        double keptPeak = 0;
        for (int page : {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            switchTo(wall, page, state);
            settle();
            keptPeak = std::max(keptPeak, double(designer::keptCopiesBytes()) / (1 << 20));
        }
        state.counters["all_pages_grow_MB"] = residentMemoryMB() - afterFourPages;
        state.counters["kept_copies_peak_MB"] = keptPeak;
        state.counters["kept_copies_MB"] = double(designer::keptCopiesBytes()) / (1 << 20);
        wall.close();
    }
}

BENCHMARK(BM_WallDesignerOpenAndSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orl::benchmarks
