// The record-table engine on a wall-calendar page table of 10,000 projects
// (140,000 rows of about 40 fields, tagged on the project name).
#include "platform/tables/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orl::tables;

constexpr int projects = 10000;
constexpr int pagesPerProject = 14;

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
    schema.tags = {{"wl_calname", "wl_calname"}};
    return schema;
}

QString projectName(int project) { return QStringLiteral("Project %1").arg(project, 5, 10, QLatin1Char('0')); }

// Built once: the full table, and a copy with every third row deleted.
struct Fixture {
    QTemporaryDir dir;
    QString full;
    QString thirdDeleted;

    Fixture()
    {
        full = dir.filePath("cwallimages.dbf");
        Session::create(full, wallPages());
        Session session({dir.path()});
        Table& pages = session.open(full);
        for (int project = 0; project < projects; ++project) {
            for (int month = 0; month < pagesPerProject; ++month) {
                pages.appendValues({{"wl_calname", projectName(project)},
                                    {"wl_month", month},
                                    {"wl_stmonth", "January"},
                                    {"wl_styear", 2027},
                                    {"wl_style", "A1"},
                                    {"wl_theme", "Autumn Leaves"},
                                    {"wl_img1", QStringLiteral("projectimages\\%1_%2Image01.jpg").arg(projectName(project)).arg(month)},
                                    {"wl_caption", "A caption for the month"}});
            }
        }
        session.closeAll();
        thirdDeleted = dir.filePath("packme.dbf");
        QFile::copy(full, thirdDeleted);
        QFile::copy(dir.filePath("cwallimages.tags"), dir.filePath("packme.tags"));
        Table& packme = session.open(thirdDeleted);
        for (int recno = 1; recno <= packme.recCount(); recno += 3) {
            packme.go(recno);
            packme.markDeleted();
        }
    }
};

Fixture& fixture()
{
    static Fixture built;
    return built;
}

void BM_OpenTable(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        Session session({f.dir.path()});
        benchmark::DoNotOptimize(session.open(f.full).recCount());
    }
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

void BM_SeekProjectAndReadItsPages(benchmark::State& state)
{
    Fixture& f = fixture();
    Session session({f.dir.path()});
    Table& pages = session.open(f.full);
    pages.setOrder("wl_calname");
    int project = 0;
    for (auto _ : state) {
        const QString name = projectName(project);
        project = (project + 7919) % projects;
        int rows = 0;
        for (bool found = pages.seek(name); found && !pages.eof() && pages.trimmed("wl_calname") == name; pages.next()) {
            benchmark::DoNotOptimize(pages.integer("wl_month"));
            benchmark::DoNotOptimize(pages.trimmed("wl_img1"));
            ++rows;
        }
        if (rows != pagesPerProject)
            state.SkipWithError("a project did not have its 14 rows");
    }
}
BENCHMARK(BM_SeekProjectAndReadItsPages)->Unit(benchmark::kMicrosecond);

void BM_PackThirdDeleted(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString work = f.dir.filePath("packwork.dbf");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work);
        QFile::copy(f.thirdDeleted, work);
        QFile::remove(f.dir.filePath("packwork.tags"));
        QFile::copy(f.dir.filePath("packme.tags"), f.dir.filePath("packwork.tags"));
        {
            Session session({f.dir.path()});
            Table& table = session.open(work, {}, OpenMode::Exclusive);
            state.ResumeTiming();
            table.pack();
            state.PauseTiming();
            if (table.recCount() != projects * pagesPerProject * 2 / 3)
                state.SkipWithError("pack kept the wrong number of rows");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PackThirdDeleted)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
