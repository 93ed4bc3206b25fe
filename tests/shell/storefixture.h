#pragma once
// A seeded program tree in a temporary folder with everything a shell screen
// is given, and small readers for checking what a screen wrote.

#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "support/seededtree.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <vector>

namespace orl::shell::test {

class StoreTest : public orl::test::SeededTree {
protected:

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

    ui::Context context{SeededTree::context()};
    // The screen's own set of tables, which the shell screens are given.
    tables::Session& session{*SeededTree::session};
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
