#pragma once
// A seeded program tree in a temporary folder with everything a shell screen
// is given, and small readers for checking what a screen wrote.

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/ui/context.h"
#include "platform/ui/testing/gtest_services.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <vector>

namespace orl::shell::test {

class StoreTest : public ::testing::Test {
protected:
    StoreTest()
        : root(temp.makeProgramTree()),
          paths(root),
          seeded((catalog::seedTables(paths.dataDir()), true)),
          settings(paths.settingsFile()),
          context{paths, services, settings, shared},
          session(paths.searchPath())
    {
    }

    // The live rows of `table` whose `key` belongs to `name` by the row rule.
    std::vector<QVariantMap> rowsOf(const QString& table, const QString& key, const QString& name)
    {
        std::vector<QVariantMap> rows;
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(table);
        for (t.first(); !t.eof(); t.next()) {
            if (!tables::sameName(t.text(key), name))
                continue;
            QVariantMap row;
            for (const tables::Field& f : t.schema().fields)
                row.insert(f.name, f.type == tables::FieldType::Text ? QVariant(t.trimmed(f.name))
                                                                     : t.value(f.name));
            rows.push_back(row);
        }
        return rows;
    }
    int countOf(const QString& table, const QString& key, const QString& name)
    {
        return int(rowsOf(table, key, name).size());
    }
    int liveRows(const QString& table)
    {
        tables::Session reader(paths.searchPath());
        return reader.open(table).count();
    }

    QString pdf(const QString& file) const { return paths.pdfDir() + '/' + file; }
    QString picture(const QString& file) const { return paths.projectImagesDir() + '/' + file; }
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    orl::test::TempDir temp;
    QString root;
    paths::Paths paths;
    bool seeded;
    paths::Settings settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    ui::Context context;
    tables::Session session;
};

// Every table a project can have rows in, with its key field.
struct KeyedTable {
    const char* table;
    const char* key;
};
inline const std::vector<KeyedTable>& projectTables()
{
    static const std::vector<KeyedTable> all{
        {"ccard", "it_calname"},         {"pposter", "it_calname"},  {"cbook", "it_calname"},
        {"cannualimages", "it_calname"}, {"ccdcaseimages", "it_calname"},
        {"cwallimages", "wl_calname"},   {"phonenumbers", "calname"}, {"cdates", "dt_calname"},
        {"cdayimages", "di_calname"},    {"lastpick", "scalname"},   {"cdata", "calname"},
        {"ucaldata", "calname"},         {"thumbnail", "tt_calname"},
    };
    return all;
}

}  // namespace orl::shell::test
