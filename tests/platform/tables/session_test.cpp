// One screen's set of open tables: finding tables, aliases, the current
// table, creating and removing tables, and queries into result tables.
#include "platform/tables/session.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orl::tables {
namespace {

Schema namesSchema(int width = 20)
{
    Schema schema;
    schema.fields = {{"calname", FieldType::Text, width}, {"mo", FieldType::Number, 2}, {"day", FieldType::Date, 8}};
    return schema;
}

// Each test makes its sessions as locals of its body, so they close before the fixture's members
// are destroyed.
class Sessions : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = dir.makeProgramTree();
        sources = root + "/sources";
        data = root + "/data";
    }

    test::TempDir dir;
    QString root, sources, data;
};

TEST_F(Sessions, SearchPathLooksInTheWorkingFolderThenData)
{
    Session::create(data + "/cdata.dbf", namesSchema());
    Session::create(data + "/both.dbf", namesSchema());
    // The same name lies in both folders, so the first folder given to the session must win.
    Session::create(sources + "/both.dbf", namesSchema(30));
    // With the name in capitals on disk, locate must match it ignoring case and return the
    // spelling on disk.
    QFile::rename(data + "/cdata.dbf", data + "/CDATA.DBF");
    Session session({sources, data});

    EXPECT_EQ(session.locate("both"), sources + "/both.dbf");
    EXPECT_EQ(session.locate("cdata"), data + "/CDATA.DBF");
    // Backslashes separate folders, and a relative path starts at sources: up one level, then down
    // to data/both.dbf, not the both.dbf in sources.
    EXPECT_EQ(session.locate("..\\data\\both.dbf"), QDir::cleanPath(sources + "/../data/both.dbf"));
    EXPECT_EQ(session.locate(data + "/both"), data + "/both.dbf");
    EXPECT_EQ(session.locate("missing"), QString());
    try {
        session.open("missing");
        FAIL() << "no error";
    } catch (const TableError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("missing"));
    }
}

TEST_F(Sessions, AliasesIgnoreCaseAndTheLastOpenedIsCurrent)
{
    Session::create(data + "/cdata.dbf", namesSchema());
    Session::create(data + "/lastpick.dbf", namesSchema());
    Session session({sources, data});
    Table& days = session.open("cdata");
    EXPECT_EQ(days.alias(), "cdata");
    // A second open under the same alias hands back the table already open, not a new one.
    EXPECT_EQ(&session.open("CDATA"), &days);
    Table& other = session.open("lastpick", "Picks");
    EXPECT_EQ(session.current(), &other);
    EXPECT_EQ(&session.table("picks"), &other);
    EXPECT_THROW(session.open("cdata", "PICKS"), TableError);  // alias taken by another file
    session.select("CDATA");
    EXPECT_EQ(session.current(), &days);
    EXPECT_EQ(session.aliases(), (QStringList{"cdata", "Picks"}));

    session.close("cdata");
    // Closing the current table leaves none current, although Picks is still open; the caller has
    // to select or open one.
    EXPECT_EQ(session.current(), nullptr);
    EXPECT_FALSE(session.isOpen("cdata"));
    EXPECT_THROW(session.table("cdata"), TableError);
    session.closeAll();
    EXPECT_TRUE(session.aliases().isEmpty());
}

TEST_F(Sessions, CreateReplacesAClosedTableAndRemoveTakesItsFiles)
{
    Schema withMemo = namesSchema();
    withMemo.fields.push_back({"note", FieldType::Memo, 10});
    withMemo.tags = {{"calname", "calname"}};
    const QString path = data + "/tcaldata.dbf";
    Session::create(path, withMemo);
    {
        // The block ends this session and so frees the table; create and remove refuse a table
        // that is still open.
        Session session({sources, data});
        session.open("tcaldata").appendValues({{"calname", "Ann"}, {"note", "memo"}});
        EXPECT_THROW(Session::create(path, withMemo), TableError);  // open: refused
        EXPECT_THROW(Session::remove(path), TableError);
    }
    Session::create(path, withMemo);
    Session session({sources, data});
    Table& table = session.open("tcaldata");
    EXPECT_EQ(table.recCount(), 0);
    table.setOrder("calname");  // the tag came back with the new table
    session.closeAll();

    Session::remove(path);
    // The wildcard also catches the files beside the .dbf, such as the one for the memo texts.
    EXPECT_EQ(QDir(data).entryList({"tcaldata.*"}), QStringList());
    EXPECT_NO_THROW(Session::remove(path));
}

TEST_F(Sessions, DefinitionsThatCannotBeStoredAreRefused)
{
    // Each entry breaks one rule: the first name has 11 characters, and three decimals in a width
    // of 4 leave room for the point but no digit before it.
    const std::pair<const char*, Field> bad[] = {
        {"name too long", {"elevenchars", FieldType::Text, 5}},
        {"name with a blank", {"cal name", FieldType::Text, 5}},
        {"text too wide", {"calname", FieldType::Text, 255}},
        {"decimals too many", {"amount", FieldType::Number, 4, 3}},
        {"date of width 6", {"day", FieldType::Date, 6}},
    };
    for (const auto& [why, field] : bad) {
        SCOPED_TRACE(why);
        Schema schema;
        schema.fields = {field};
        EXPECT_THROW(Session::create(data + "/bad.dbf", schema), TableError);
    }
    Schema badTag = namesSchema();
    badTag.tags = {{"x", "nosuchfield"}};
    EXPECT_THROW(Session::create(data + "/bad.dbf", badTag), TableError);
    EXPECT_FALSE(QFile::exists(data + "/bad.dbf"));
}

TEST_F(Sessions, SetTagsReplacesTheTagsForLaterOpensToo)
{
    Session::create(data + "/csettings.dbf", namesSchema());
    {
        Session session({sources, data});
        Table& table = session.open("csettings", {}, OpenMode::Exclusive);
        // Appended as b, a, c, so that record order and name order differ: first() gives a only
        // when the tag is in use.
        for (const char* name : {"b", "a", "c"})
            table.appendValues({{"calname", name}});
        table.setTags({{"calname", "calname"}});
    }
    Session session({sources, data});
    Table& table = session.open("csettings");
    table.setOrder("calname");
    table.first();
    EXPECT_EQ(table.trimmed("calname"), "a");
    table.setTags({});
    EXPECT_EQ(table.order(), QString());
    EXPECT_THROW(table.setOrder("calname"), TableError);
}

TEST_F(Sessions, QueryFillsATemporaryResultRemovedWhenClosed)
{
    Session::create(data + "/cdates.dbf", namesSchema());
    Session session({sources, data});
    Table& dates = session.open("cdates");
    // Rows 1 and 4 are equal, and rows 5 and 6 have no date. Record numbers start at 1, so go(5)
    // below reaches Gone.
    const std::tuple<const char*, int, QDate> rows[] = {
        {"Ann", 10, QDate(2026, 3, 1)}, {"Bob", 2, QDate(2026, 1, 1)}, {"Ann", 2, QDate(2025, 1, 1)},
        {"Ann", 10, QDate(2026, 3, 1)}, {"Gone", 1, QDate()},          {"Ann", 9, QDate()},
    };
    for (const auto& [name, month, day] : rows)
        dates.appendValues({{"calname", name}, {"mo", month}, {"day", day}});
    dates.go(5);
    dates.markDeleted();
    // The filter hides Ann's rows and the table stands on Bob; the query must see past the first
    // and leave both as they were.
    dates.setFilter([](const Table& t) { return t.trimmed("calname") == "Bob"; });
    dates.go(2);

    // Ann's rows 1, 3, 4 and 6 have months 10, 2, 10 and 9. Rows 1 and 4 agree in mo and day, so
    // one is dropped, and sorting by mo gives 2, 9, 10; as plain text 10 would come first.
    Table& result = session.query({"cdates", [](const Table& t) { return t.trimmed("calname") == "Ann"; },
                                   {"mo", "day"}, {"mo"}, true},
                                  "tdateset");
    EXPECT_EQ(session.current(), &result);
    EXPECT_EQ(result.schema().fields.size(), 2u);
    std::vector<int> months;
    result.forEach([&](Table& t) { months.push_back(t.integer("mo")); });
    EXPECT_EQ(months, (std::vector<int>{2, 9, 10}));  // by number, duplicates dropped
    EXPECT_EQ(dates.recno(), 2);                      // the source keeps its row and filter
    EXPECT_EQ(dates.count(), 1);

    // Without a condition the deleted Gone is still left out, and with an empty field list calname
    // and day are still there. Empty dates sort first, so row 6 leads, then 3 (2025), 2 (January
    // 2026), and 1 and 4, both kept as duplicates are allowed.
    Table& byDate = session.query({"cdates", nullptr, {}, {"day", "calname"}, false}, "sorted");
    std::vector<QString> names;
    byDate.forEach([&](Table& t) { names.push_back(t.trimmed("calname") + t.date("day").toString("yyyy")); });
    EXPECT_EQ(names, (std::vector<QString>{"Ann", "Ann2025", "Bob2026", "Ann2026", "Ann2026"}));

    const QString resultFolder = QFileInfo(result.path()).path();
    EXPECT_TRUE(QDir(resultFolder).exists());
    session.close("tdateset");
    EXPECT_FALSE(QDir(resultFolder).exists());
    const QString sortedFolder = QFileInfo(byDate.path()).path();
    session.closeAll();
    EXPECT_FALSE(QDir(sortedFolder).exists());
}

TEST_F(Sessions, DatesAsTextFollowTheSetsYearDigits)
{
    // Year digits belong to a session: screen keeps the default two, startup asks for four. The
    // month comes first in both.
    Session screen({sources, data});
    EXPECT_EQ(screen.dateText(QDate(2049, 1, 2)), "01/02/49");
    Session startup({sources, data});
    startup.setYearDigits(YearDigits::Four);
    EXPECT_EQ(startup.dateText(QDate(2049, 1, 2)), "01/02/2049");
}

TEST_F(Sessions, ExclusiveUseIsRefusedWhileAnotherSetHasTheTable)
{
    Session::create(data + "/packrat.dbf", namesSchema());
    Session launcher({sources, data});
    launcher.open("packrat");
    Session maintenance({sources, data});
    // Both sessions are in one process, and the lock still has to hold between them.
    EXPECT_THROW(maintenance.open("packrat", {}, OpenMode::Exclusive), TableError);
    launcher.closeAll();
    maintenance.open("packrat", {}, OpenMode::Exclusive);
    // The other way round: a table in exclusive use refuses even an open that doesn't ask for
    // exclusive use.
    EXPECT_THROW(launcher.open("packrat"), TableError);
}

}  // namespace
}  // namespace orl::tables
