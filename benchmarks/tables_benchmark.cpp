// The record-table engine on tables of 1,000, 10,000 and 100,000 projects
// (14 rows each), tagged on the project name: the wall-calendar pages (about
// 40 text and number fields) and the calendar day texts (38 memo fields, a
// third of them holding a short text; up to 10,000 projects, as writing a
// million memo texts row by row takes minutes).
#include "benchmarksupport.h"
#include "platform/tables/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

using namespace orl::tables;
using orl::benchmarks::peakMemoryMB;
using orl::benchmarks::residentMemoryMB;
using orl::benchmarks::resetPeakMemory;

// Fixture appends this many rows per project and the seek and pack benchmarks check their counts
// against it; the seek's error text spells the 14 out by hand.
constexpr int pagesPerProject = 14;

// The fields come to 39, with widths adding up to 1,380 characters a row, 720 of them in the
// twelve picture names.
Schema wallPages()
{
    Schema schema;
    schema.name = "cwallimages";
    auto add = [&](const QString& name, FieldType type, int width, int decimals = 0) {
        schema.fields.push_back({name, type, width, decimals});
    };
    add("wl_calname", FieldType::Text, 30);
    add("wl_month", FieldType::Number, 2);
    add("wl_stmonth", FieldType::Text, 10);
    add("wl_styear", FieldType::Number, 4);
    add("wl_style", FieldType::Text, 2);
    add("wl_theme", FieldType::Text, 40);
    for (int i = 1; i <= 3; ++i)
        add(QStringLiteral("wl_dstyle%1").arg(i), FieldType::Number, 1);
    add("wl_bcyear", FieldType::Number, 4);
    add("backtemp", FieldType::Text, 20);
    for (int i = 1; i <= 12; ++i)
        add(QStringLiteral("wl_img%1").arg(i), FieldType::Text, 60);
    add("wl_coimg", FieldType::Text, 60);
    add("wl_caption", FieldType::Text, 120);
    for (int i = 1; i <= 4; ++i)
        add(QStringLiteral("wl_co%1txt").arg(i), FieldType::Text, 40);
    for (const char* corner : {"wl_ultxt", "wl_urtxt", "wl_lltxt", "wl_lrtxt"})
        add(corner, FieldType::Text, 40);
    add("wl_fname", FieldType::Text, 30);
    for (const char* number : {"wl_fsize", "wl_ftype", "wl_r", "wl_g", "wl_b"})
        add(number, FieldType::Number, 3);
    // The tag bears the name of the field it sorts by, because the seek benchmark hands Kind's
    // keyField to setOrder as the tag's name.
    schema.tags = {{"wl_calname", "wl_calname"}};
    return schema;
}

Schema dayTexts()
{
    Schema schema;
    schema.name = "cdata";
    schema.fields = {{"calname", FieldType::Text, 30}, {"mo", FieldType::Number, 2}, {"c_checked", FieldType::Logical, 1}};
    for (int day = 1; day <= 38; ++day)
        schema.fields.push_back({QStringLiteral("da%1").arg(day), FieldType::Memo, 10});
    schema.tags = {{"calname", "calname"}};
    return schema;
}

// Zeros pad the number to five digits, so project 42 is "Project 00042". Up to 100,000 projects
// (the last is 99999) the names are equally long and none is the beginning of another, which keeps
// a seek from landing on a different project.
QString projectName(int project) { return QStringLiteral("Project %1").arg(project, 5, 10, QLatin1Char('0')); }

QVariantMap wallPage(int project, int month)
{
    return {{"wl_calname", projectName(project)},
            {"wl_month", month},
            {"wl_stmonth", "January"},
            {"wl_styear", 2027},
            {"wl_style", "A1"},
            {"wl_theme", "Autumn Leaves"},
            {"wl_img1", QStringLiteral("projectimages\\%1_%2Image01.jpg").arg(projectName(project)).arg(month)},
            {"wl_caption", "A caption for the month"}};
}

// Fills every third day, starting at 1, 2 or 3 by the sum of project and month. Project 0, month 0
// fills da1, da4 to da37 (13 texts); a sum of 2 starts at da3 and gives 12. So da2, the field the
// seek benchmark reads, has a text in about a third of the rows.
QVariantMap dayTextRow(int project, int month)
{
    QVariantMap row{{"calname", projectName(project)}, {"mo", month}, {"c_checked", month % 2 == 0}};
    for (int day = 1 + (project + month) % 3; day <= 38; day += 3)
        row.insert(QStringLiteral("da%1").arg(day), QStringLiteral("Birthday %1").arg(day));
    return row;
}

// What sets one table apart from another, so that the same three benchmarks run on both.
struct Kind {
    Schema (*schema)();
    QVariantMap (*row)(int project, int month);
    const char* keyField;
    const char* monthField;
    const char* readField;
};
// Fixtures are found by the address of these objects, so a Kind has to be passed on by reference;
// a copy would have its table built again.
const Kind wall{wallPages, wallPage, "wl_calname", "wl_month", "wl_img1"};
const Kind cdata{dayTexts, dayTextRow, "calname", "mo", "da2"};

// Takes paths without a suffix. The old target goes first because QFile::copy does not overwrite,
// and so that no index or memo file of an earlier copy stays beside a new table.
void copyTable(const QString& fromBase, const QString& toBase)
{
    for (const char* suffix : {".dbf", ".dbt", ".tags", ".order"}) {
        QFile::remove(toBase + suffix);
        QFile::copy(fromBase + suffix, toBase + suffix);
    }
}

// Built once per kind and size: the full table, and a copy with every third
// row deleted.
struct Fixture {
    QTemporaryDir dir;
    QString full;
    QString thirdDeleted;
    int projects;

    Fixture(const Kind& kind, int projectCount) : projects(projectCount)
    {
        const Schema schema = kind.schema();
        full = dir.filePath(schema.name + ".dbf");
        Session::create(full, schema);
        Session session({dir.path()});
        Table& pages = session.open(full);
        for (int project = 0; project < projectCount; ++project)
            for (int month = 0; month < pagesPerProject; ++month)
                pages.appendValues(kind.row(project, month));
        // The copy below is made file by file, so the table is closed before it.
        session.closeAll();
        thirdDeleted = dir.filePath("packme.dbf");
        copyTable(dir.filePath(schema.name), dir.filePath("packme"));
        Table& packme = session.open(thirdDeleted);
        // Marks rows 1, 4, 7 and so on. Of 14,000 rows that is 4,667, which leaves 9,333 for a
        // pack to keep.
        for (int recno = 1; recno <= packme.recCount(); recno += 3) {
            packme.go(recno);
            packme.markDeleted();
        }
    }
};

// The library may call a benchmark function several times while it settles the iteration count;
// the static map keeps those calls, and the other benchmarks of the same kind and size, from
// appending all the rows again.
Fixture& fixture(const Kind& kind, int projects)
{
    static std::map<std::pair<const Kind*, int>, std::unique_ptr<Fixture>> built;
    auto& f = built[{&kind, projects}];
    if (!f)
        f = std::make_unique<Fixture>(kind, projects);
    return *f;
}

void openTable(benchmark::State& state, const Kind& kind)
{
    Fixture& f = fixture(kind, int(state.range(0)));
    for (auto _ : state) {
        // A new session each time, so that no iteration finds the table already open; its
        // destruction is timed too.
        Session session({f.dir.path()});
        benchmark::DoNotOptimize(session.open(f.full).recCount());
    }
}

void seekProjectAndReadItsRows(benchmark::State& state, const Kind& kind)
{
    Fixture& f = fixture(kind, int(state.range(0)));
    Session session({f.dir.path()});
    Table& pages = session.open(f.full);
    pages.setOrder(kind.keyField);
    int project = 0;
    for (auto _ : state) {
        const QString name = projectName(project);
        // 7919 shares no factor with 1,000, 10,000 or 100,000, so each project has its turn before
        // one repeats, and neighbours in the order are far apart: with 1,000 projects 0, 919, 838.
        project = (project + 7919) % f.projects;
        int rows = 0;
        // The seek stops at the project's first row in tag order and next() follows that order, so
        // the rows end at the first other name. The end of the table is tested before the name is
        // read.
        for (bool found = pages.seek(name); found && !pages.eof() && pages.trimmed(kind.keyField) == name; pages.next()) {
            benchmark::DoNotOptimize(pages.integer(kind.monthField));
            benchmark::DoNotOptimize(pages.trimmed(kind.readField));
            ++rows;
        }
        if (rows != pagesPerProject)
            state.SkipWithError("a project did not have its 14 rows");
    }
}

void packThirdDeleted(benchmark::State& state, const Kind& kind)
{
    Fixture& f = fixture(kind, int(state.range(0)));
    const QString work = f.dir.filePath("packwork.dbf");
    double packPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Packing removes the marked rows, so each iteration needs a fresh copy. The session lives
        // in the inner block and is gone before the next copy replaces its files.
        copyTable(f.dir.filePath("packme"), f.dir.filePath("packwork"));
        {
            // The pack's own memory, with the opening of the table it packs:
            // its peak above what the process held before.
            const double before = residentMemoryMB();
            resetPeakMemory();
            Session session({f.dir.path()});
            Table& table = session.open(work, {}, OpenMode::Exclusive);
            state.ResumeTiming();
            table.pack();
            state.PauseTiming();
            packPeak = std::max(packPeak, peakMemoryMB() - before);
            // The whole-number division rounds down just as the marking rounds up: 14,000 * 2 / 3
            // is 9,333, the rows left after 4,667 were marked.
            if (table.recCount() != f.projects * pagesPerProject * 2 / 3)
                state.SkipWithError("pack kept the wrong number of rows");
        }
        // The clock has to run again before the iteration ends, as the next one begins by pausing
        // it; resuming after the block leaves the session's closing untimed.
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = packPeak;
}

BENCHMARK_CAPTURE(openTable, cwallimages, wall)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK_CAPTURE(seekProjectAndReadItsRows, cwallimages, wall)->Unit(benchmark::kMicrosecond)->Arg(1000)->Arg(10000)->Arg(100000);
// The iterations are fixed because the untimed copying does not count towards the library's
// minimum time, and a free count could repeat it many times.
BENCHMARK_CAPTURE(packThirdDeleted, cwallimages, wall)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1000)->Arg(10000)->Arg(100000);
// The first cdata is the name of the case in the results, the second the Kind handed to the
// function.
BENCHMARK_CAPTURE(openTable, cdata, cdata)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(seekProjectAndReadItsRows, cdata, cdata)->Unit(benchmark::kMicrosecond)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(packThirdDeleted, cdata, cdata)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1000)->Arg(10000);

}  // namespace
