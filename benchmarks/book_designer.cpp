// The photo book designer on a 20-page book whose pages hold 60 different
// 24-megapixel photos, three a page: opening it until the cover and its
// photos are painted, a change of spread until its two pages and six photos
// are painted: with no photo read yet ("photosRead"), or after the spread
// before was looked at long enough for what is read in the background to
// be read ("nextSpread", on through the book), and a return to the book
// (its activation hook). Opening starts with no photo read yet. "peak_MB"
// is the process's peak resident memory, "kept_copies_MB" what the kept
// copies of pictures hold at the end.
#include "designerbench.h"
#include "book/book.h"
#include "designer/picturecopies.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orl;
using namespace orl::benchmarks;

const QString kProject = QStringLiteral("Bench Book");

// A program tree with the shipped tables, the book's layouts and the book.
struct BookTree : DesignerTree {
    BookTree()
    {
        const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/layouts"));
        for (const QString& file : built.entryList({QStringLiteral("book*")}, QDir::Files))
            QFile::copy(built.filePath(file), paths->sourcesDir() + u'/' + file);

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
};

BookTree& tree()
{
    static BookTree t;
    return t;
}

std::unique_ptr<book::book> openBook()
{
    auto screen = std::make_unique<book::book>(tree().context(), QVariantList{kProject}, shell::ScreenLinks{});
    screen->resize(1580, 940);
    screen->show();
    screen->activate();
    // Painted as the user sees it.
    photosPainted(*screen, screen->findChild<QWidget*>("spread"));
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
        photosPainted(*screen, screen->findChild<QWidget*>("spread"));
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
