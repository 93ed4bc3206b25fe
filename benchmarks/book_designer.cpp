// The photo book designer on a 20-page book whose pages hold 60 different
// 24-megapixel photos, three a page: opening it until the cover and its
// photos are painted, a change of spread until its two pages and six photos
// are painted: with no photo read yet ("photosRead"), or after the spread
// before was looked at long enough for what is read in the background to
// be read ("nextSpread", on through the book), and a return to the book
// (its activation hook). Opening starts with no photo read yet. "peak_MB"
// is the process's peak resident memory, "kept_copies_MB" what the kept
// copies of pictures hold at the end.
#include "benchmarksupport.h"
#include "book/book.h"
#include "designer/picturecopies.h"
#include "designer/pictureslot.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/scriptedservices.h"
#include "shell/newprojectrows.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orl;
using namespace orl::benchmarks;

const QString kProject = QStringLiteral("Bench Book");

// A program tree with the shipped tables, the book's layouts and the book.
struct BookTree {
    QTemporaryDir dir;
    std::unique_ptr<paths::Paths> paths;
    std::unique_ptr<paths::Settings> settings;
    ui::ScriptedServices services;
    ui::SharedValues shared;

    BookTree()
    {
        paths = std::make_unique<paths::Paths>(dir.path());
        paths->ensureFolders();
        catalog::seedTables(paths->dataDir());
        QDir().mkpath(paths->programDir());
        QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths->programDir() + "/layouts");
        const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/layouts"));
        for (const QString& file : built.entryList({QStringLiteral("book*")}, QDir::Files))
            QFile::copy(built.filePath(file), paths->sourcesDir() + u'/' + file);
        settings = std::make_unique<paths::Settings>(paths->settingsFile());

        tables::Session session(paths->searchPath());
        shell::writeBookRows(session, kProject, QStringLiteral("Tuxedo"));
        session.open(QStringLiteral("lastpick")).appendValues({{"scalname", kProject}});
        // One noisy photo, varied cheaply for each slot so every file differs.
        const QImage base = cameraPhoto({6000, 4000});
        tables::Table& pages = session.table(QStringLiteral("cbook"));
        for (pages.first(); !pages.eof(); pages.next()) {
            const int page = pages.integer("xpage");
            if (page < 1)
                continue;
            pages.replace("layout", "B6");
            for (int slot = 1; slot <= 3; ++slot) {
                QImage photo = base;
                QPainter p(&photo);
                p.fillRect(QRect(200 * slot, 150 * page, 1800, 1200), QColor::fromHsv((page * 40 + slot * 90) % 360, 200, 220));
                p.end();
                const QString name = QStringLiteral("%1_%2.BkImage0%3.jpg").arg(kProject).arg(page).arg(slot);
                photo.save(paths->projectImagesDir() + u'/' + name, "JPEG", 92);
                pages.replace(QStringLiteral("it_img%1").arg(slot), QStringLiteral("projectimages\\") + name);
            }
        }
    }

    ui::Context context() { return {*paths, services, *settings, shared}; }
};

BookTree& tree()
{
    static BookTree t;
    return t;
}

// Until every shown slot's photo is painted.
void photosPainted(QWidget& screen)
{
    QWidget& painted = *screen.findChild<QWidget*>("spread");
    QApplication::processEvents();
    painted.grab();
    const auto pictures = screen.findChildren<designer::PictureSlot*>();
    QTimer awake;  // the wait below looks again at least this often
    awake.start(20);
    while (!std::all_of(pictures.begin(), pictures.end(), [](const designer::PictureSlot* slot) {
        return slot->file().isEmpty() || !slot->isVisible() || slot->pictureRead();
    }))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    painted.grab();
}

// What the background reads, read, as while a person looks at the page.
void settle()
{
    QApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
}

std::unique_ptr<book::book> openBook()
{
    auto screen = std::make_unique<book::book>(tree().context(), QVariantList{kProject}, shell::ScreenLinks{});
    screen->resize(1580, 940);
    screen->show();
    screen->activate();
    // Painted as the user sees it.
    photosPainted(*screen);
    return screen;
}

void openTwentyPageBook(benchmark::State& state)
{
    ensureApplication();
    tree();
    resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        designer::dropPictureCopies();
        state.ResumeTiming();
        auto screen = openBook();
        state.PauseTiming();
        settle();
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMemoryMB();
}

// `fresh`: the copies are dropped before each change, so the six photos are
// read from their files; otherwise the spread before was looked at a while.
void changeSpread(benchmark::State& state, bool fresh)
{
    ensureApplication();
    tree();
    resetPeakMemory();
    auto screen = openBook();
    QTabBar& tabs = *screen->findChild<QTabBar*>("Pageframe4");
    int page = 2;
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        if (fresh)
            designer::dropPictureCopies();
        page = page >= 18 ? 2 : page + 2;
        state.ResumeTiming();
        emit tabs.tabBarClicked(page - 1);
        tabs.setCurrentIndex(page - 1);
        // The spread is what a change of spread paints again.
        photosPainted(*screen);
    }
    settle();
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["kept_copies_MB"] = double(designer::keptCopiesBytes()) / (1 << 20);
}

// A return to the book (a picture dialog or a preview closed): the
// activation hook draws the shown spread again, its photos seen before.
void returnToBook(benchmark::State& state)
{
    ensureApplication();
    tree();
    auto screen = openBook();
    for (auto _ : state) {
        screen->activate();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen->findChild<QWidget*>("spread")->grab());
    }
}

}  // namespace

BENCHMARK(returnToBook)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(openTwentyPageBook)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(changeSpread, photosRead, true)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK_CAPTURE(changeSpread, nextSpread, false)->Unit(benchmark::kMillisecond)->Iterations(18);
