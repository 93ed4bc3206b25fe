// Writing an order's files: a wall calendar with 24 different 24-megapixel
// photos (two on the cover and on every month page), and a 20-page photo
// book with 60, each against the time to decode its photos once.
// "peak_MB" is the process's peak resident memory during the benchmark.
#include "benchmarksupport.h"
#include "shippedtree.h"
#include "calendar/monthcontext.h"
#include "calendar/hosttables.h"
#include "order/calendarorder.h"
#include "order/orderrun.h"
#include "order/orderstate.h"
#include "order/productorder.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/context.h"
#include "platform/ui/scriptedservices.h"
#include "preview/previewvalues.h"
#include "shell/newprojectrows.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace orl;
using namespace orl::benchmarks;

// A program tree with the shipped tables and layouts and the order settings.
struct Tree : ShippedTree {
    std::unique_ptr<paths::Settings> settings;
    ui::ScriptedServices services;
    ui::SharedValues shared;

    // The base class has made the paths by the time this body runs, and the settings file is found
    // through them.
    Tree()
    {
        settings = std::make_unique<paths::Settings>(paths->settingsFile());
        settings->setOrderPdfPasswords({"bench", "bench"});
    }
    ui::Context context() { return {*paths, services, *settings, shared}; }
};

// A 5657 x 4243 photo (4:3, 24 megapixels) with the detail of a real one,
// as the picture dialog saves a crop at the source's own resolution.
QString savePhoto(const paths::Paths& paths, const QString& name, int seed)
{
    // The seed changes the sky, the shapes and the noise. Sky hues come round again after 24 seeds
    // (24 * 15 = 360), but the shapes and the noise still differ.
    const QImage image = cameraPhoto({5657, 4243}, seed);
    image.save(paths.projectImagesDir() + "/" + name, "JPEG", 95);
    // What is returned is the form the tables store, relative and with a backslash, not the path
    // just written to; decodeAll turns it back into a file through resolve().
    return QStringLiteral("projectimages\\") + name;
}

// One product's program tree with its photos, shared by the benchmark that decodes them and the
// one that writes the order, so both times are about the same files.
struct OrderCase {
    Tree tree;
    QStringList photos;  // stored paths, each a different photo

    // The yardstick for writeOrder: the photos are decoded one after another on this thread.
    // Reader and image end with each turn, so the decoded photos do not pile up in the peak.
    void decodeAll(benchmark::State& state)
    {
        for (auto _ : state)
            for (const QString& stored : photos) {
                QImageReader reader(*tree.paths->resolve(stored));
                // The limit is in megabytes; a photo of 5657 x 4243 at four bytes a pixel needs
                // about 92.
                reader.setAllocationLimit(1024);
                const QImage image = reader.read();
                benchmark::DoNotOptimize(image.constBits());
            }
    }

    // The generator is the only step that differs in kind between the products, so it comes in as
    // a function. Project and year have to fit the rows the case was built with.
    void writeOrder(benchmark::State& state, const QString& project, order::OrderKind kind, int year,
                    void (*generator)(order::OrderRun&))
    {
        const ui::Context context = tree.context();
        for (auto _ : state) {
            // Each iteration starts from a new session, so opening and closing the tables is part
            // of the measured time. The objects below build on one another in this order, and the
            // order state is opened before the run is made.
            tables::Session session(tree.paths->searchPath());
            calendar::MonthContext month(session);
            preview::PreviewValues values(month);
            order::openOrderState(session, month, kind, project, year);
            order::OrderRun run(context, session, month, values);
            generator(run);
            session.closeAll();
        }
    }
};

// Built at the first call and kept until the process ends. The benchmarks call it ahead of their
// timing loop, so drawing and saving the photos is not measured.
OrderCase& wallCase()
{
    static OrderCase* c = [] {
        auto* oc = new OrderCase;
        tables::Session session(oc->tree.paths->searchPath());
        shell::writeWallCalendarRows(session, "Family", 1, 2026, QDate(2025, 10, 1));
        for (int i = 0; i < 24; ++i)
            oc->photos << savePhoto(*oc->tree.paths, QString("Family_%1.jpg").arg(i), i + 1);
        tables::Table& pages = calendar::hostTable(session, "cwallimages");
        for (pages.first(); !pages.eof(); pages.next()) {
            const int page = pages.integer("wl_month");
            if (page > 12)
                continue;
            // Two photos on each page (layout A6); the cover repeats two of them.
            pages.replace("wl_style", "A6");
            // Page 1 takes photos 2 and 3, page 11 takes 22 and 23. Page 12 would reach index 24,
            // past the last photo, so the remainder brings it back to 0 and 1, the pair page 0
            // gets.
            pages.replace("wl_img1", oc->photos[(2 * page) % 24]);
            pages.replace("wl_img2", oc->photos[(2 * page + 1) % 24]);
        }
        // writeOrder opens sessions of its own on the same tree, so this one is closed once its
        // rows are filled.
        session.closeAll();
        return oc;
    }();
    return *c;
}

OrderCase& bookCase()
{
    static OrderCase* c = [] {
        auto* oc = new OrderCase;
        tables::Session session(oc->tree.paths->searchPath());
        shell::writeBookRows(session, "Trip", "Tuxedo");
        // Seeds 101 to 160 keep clear of the wall calendar's 1 to 24, so the two products have no
        // photo in common.
        for (int i = 0; i < 60; ++i)
            oc->photos << savePhoto(*oc->tree.paths, QString("Trip_%1.jpg").arg(i), i + 101);
        tables::Table& pages = calendar::hostTable(session, "cbook");
        for (pages.first(); !pages.eof(); pages.next()) {
            const int page = pages.integer("xpage");
            if (page < 1)
                continue;
            // Three photos on each page (layout C1).
            pages.replace("layout", "C1");
            // Page 1 takes photos 0 to 2 and page 20 takes 57 to 59, which uses up the 60. A book
            // with more pages needs more photos above.
            for (int slot = 1; slot <= 3; ++slot)
                pages.replace(QString("it_img%1").arg(slot), oc->photos[3 * (page - 1) + slot - 1]);
        }
        session.closeAll();
        return oc;
    }();
    return *c;
}

void BM_DecodeWallPhotos(benchmark::State& state)
{
    ensureApplication();
    OrderCase& c = wallCase();
    // Reset after the case is built, or the peak would include the memory used to draw the photos.
    // The other benchmarks here keep the same order.
    resetPeakMemory();
    c.decodeAll(state);
    state.counters["peak_MB"] = peakMemoryMB();
}

void BM_WriteWallOrder(benchmark::State& state)
{
    ensureApplication();
    OrderCase& c = wallCase();
    resetPeakMemory();
    // Name and year are those wallCase() wrote its rows with.
    c.writeOrder(state, "Family", order::OrderKind::Wall, 2026, &order::generatewallcalendar);
    state.counters["peak_MB"] = peakMemoryMB();
}

void BM_DecodeBookPhotos(benchmark::State& state)
{
    ensureApplication();
    OrderCase& c = bookCase();
    resetPeakMemory();
    c.decodeAll(state);
    state.counters["peak_MB"] = peakMemoryMB();
}

void BM_WriteBookOrder(benchmark::State& state)
{
    ensureApplication();
    OrderCase& c = bookCase();
    resetPeakMemory();
    c.writeOrder(state, "Trip", order::OrderKind::Book, 2026, &order::generatebook);
    state.counters["peak_MB"] = peakMemoryMB();
}

// The iteration counts are fixed, as one pass over this many large photos is long; otherwise the
// library would choose how often to repeat.
BENCHMARK(BM_DecodeWallPhotos)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WriteWallOrder)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecodeBookPhotos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WriteBookOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
