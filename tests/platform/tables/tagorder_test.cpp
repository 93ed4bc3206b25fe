// The tag orders kept on disk beside a table: used while the table is as
// they were written for it, sorted again when it is not.
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/tables/tagorderfile.h"
#include "python.h"
#include "support/tempdir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace orl::tables {
namespace {

class TagOrders : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.fields = {{"name", FieldType::Text, 12}, {"mo", FieldType::Number, 2}};
        schema.tags = {{"name", "name"}};
        Session::create(table(), schema);
        Session session{{dir.path()}};
        Table& pages = session.open("pages");
        for (auto [name, month] : std::vector<std::pair<const char*, int>>{{"Wall", 1}, {"Cora", 2}, {"Ann", 3}, {"Bob", 4}})
            pages.appendValues({{"name", name}, {"mo", month}});
    }

    QString table() const { return dir.file("pages.dbf"); }
    QString orders() const { return orderPathFor(table()); }

    std::vector<int> monthsInNameOrder()
    {
        Session session{{dir.path()}};
        Table& pages = session.open("pages");
        pages.setOrder("name");
        std::vector<int> months;
        for (pages.first(); !pages.eof(); pages.next())
            months.push_back(pages.integer("mo"));
        return months;
    }

    // Changes the name of record `recno` in the file as another program
    // would, byte by byte, without our engine.
    void renameBehindOurBack(int recno, const QByteArray& name)
    {
        QFile file(table());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray head = file.read(12);
        const int headerLength = quint8(head[8]) | quint8(head[9]) << 8;
        const int recordLength = quint8(head[10]) | quint8(head[11]) << 8;
        QThread::msleep(20);  // a change time of its own
        file.seek(headerLength + qint64(recno - 1) * recordLength + 1);
        file.write(name.leftJustified(12, ' '));
    }

    test::TempDir dir;
};

TEST_F(TagOrders, AnUnchangedTableOpensOnItsKeptOrder)
{
    ASSERT_TRUE(QFile::exists(orders()));
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{3, 4, 2, 1}));
    // Opening and reading change nothing, so the kept file stays valid.
    const QByteArray before = [&] { QFile f(orders()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    monthsInNameOrder();
    QFile after(orders());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(TagOrders, AnOrderFileOlderThanItsTableIsSortedAgain)
{
    QFile::copy(orders(), dir.file("older.order"));
    {
        Session session{{dir.path()}};
        Table& pages = session.open("pages");
        pages.go(1);
        pages.replace("name", "Aaron");  // Wall becomes first
    }
    QFile::remove(orders());
    QFile::copy(dir.file("older.order"), orders());
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(TagOrders, ATableAnotherProgramChangedIsSortedAgain)
{
    renameBehindOurBack(2, "Abe");  // Cora becomes first
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{2, 3, 4, 1}));
}

// Another program's change given back the table's modification time
// ("touch -d"), in place or as a new file renamed over the table.
TEST_F(TagOrders, AChangeBehindOurBackWithItsTimeSetBackIsSortedAgain)
{
    const struct {
        bool newFile;
        int recno;
        const char* name;
        std::vector<int> months;
    } cases[] = {{false, 2, "Abe", {2, 3, 4, 1}}, {true, 4, "A", {4, 2, 3, 1}}};
    for (const auto& c : cases) {
        const bool newFile = c.newFile;
        SCOPED_TRACE(newFile ? "renamed over" : "in place");
        monthsInNameOrder();  // the kept orders match the table as it is
        const QDateTime modified = QFileInfo(table()).lastModified();
        if (newFile) {
            ASSERT_TRUE(QFile::copy(table(), dir.file("copy.dbf")));
            ASSERT_TRUE(QFile::remove(table()));
            ASSERT_TRUE(QFile::rename(dir.file("copy.dbf"), table()));
        }
        renameBehindOurBack(c.recno, c.name);
        QFile file(table());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(monthsInNameOrder(), c.months);
    }
}

TEST_F(TagOrders, ATableAnotherProgramRewroteIsSortedAgain)
{
    const auto run = test::runPython(R"(
import dbf, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
with t[3] as record:
    record.name = 'Al'
t.close()
)",
                                     {table()});
    if (run.exitCode != 0)
        GTEST_SKIP() << "python3-dbf could not rewrite the table: " << run.err.toStdString();
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(TagOrders, AnOrderFileThatDoesNotHoldEveryRowOnceIsNotUsed)
{
    // A file written for this very table, but with a wrong order: a torn or
    // foreign file must not be taken on its stamp alone.
    const TableStamp stamp = [&] {
        QFile f(table());
        f.open(QIODevice::ReadOnly);
        return stampOf(f.handle(), 4);
    }();
    const std::vector<int> twice{1, 1, 2, 3};
    writeTagOrders(orders(), stamp, {{"name", "name"}}, {&twice});
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{3, 4, 2, 1}));
}

TEST_F(TagOrders, ATagFirstAskedForAfterChangesOrdersTheRowsAsTheyAreThen)
{
    // No kept order: the tag is sorted only when it is first asked for, so
    // what was written before must still be in it, once.
    QFile::remove(orders());
    {
        Session session{{dir.path()}};
        Table& pages = session.open("pages");
        ASSERT_TRUE(pages.go(1));
        pages.replace("name", "Zed");   // Wall -> Zed
        pages.appendValues({{"name", "Abe"}, {"mo", 5}});
        ASSERT_TRUE(pages.go(2));
        pages.markDeleted();            // Cora
        Session other{{dir.path()}};    // a second set on the same file, ordered first
        Table& again = other.open("pages");
        again.setOrder("name");
        ASSERT_TRUE(again.seek("Bob"));
        EXPECT_EQ(again.integer("mo"), 4);
        pages.setOrder("name");
        pages.appendValues({{"name", "Amy"}, {"mo", 6}});
        std::vector<int> months;
        for (pages.first(); !pages.eof(); pages.next())
            months.push_back(pages.integer("mo"));
        EXPECT_EQ(months, (std::vector<int>{5, 6, 3, 4, 1}));
    }
    // A table closed with its tag never asked for keeps the order for the next open.
    QFile::remove(orders());
    { Session session{{dir.path()}}; session.open("pages"); }
    ASSERT_TRUE(QFile::exists(orders()));
    EXPECT_EQ(monthsInNameOrder(), (std::vector<int>{5, 6, 3, 4, 1}));
}

}  // namespace
}  // namespace orl::tables

namespace orl::tables {
namespace {

TEST(KeptMemoCheck, AMemoFileCutShortIsToldEvenWhenTheTableIsUnchanged)
{
    test::TempDir dir;
    Schema schema;
    schema.fields = {{"calname", FieldType::Text, 12}, {"da1", FieldType::Memo, 10}};
    schema.tags = {{"calname", "calname"}};
    Session::create(dir.file("days.dbf"), schema);
    {
        Session session{{dir.path()}};
        Table& days = session.open("days");
        for (int row = 0; row < 20; ++row)
            days.appendValues({{"calname", QStringLiteral("P%1").arg(row)}, {"da1", QString(700, QChar('a' + row))}});
    }
    {
        Session session{{dir.path()}};
        EXPECT_EQ(session.open("days").damage(), "");  // sound, and opened on what was kept
    }
    QFile memo(dir.file("days.dbt"));
    ASSERT_TRUE(memo.resize(memo.size() - 900));
    Session session{{dir.path()}};
    Table& days = session.open("days");
    EXPECT_NE(days.damage(), "");
    days.go(1);
    EXPECT_EQ(days.text("da1"), QString(700, 'a'));  // the readable texts still read
}

}  // namespace
}  // namespace orl::tables

namespace orl::tables {
namespace {

TEST(StreamingPack, TextsAcrossTheReadingWindowsComeThroughWhole)
{
    // More memo file than one reading window, with a text far larger than
    // the window among the kept ones.
    test::TempDir dir;
    Schema schema;
    schema.fields = {{"calname", FieldType::Text, 12}, {"da1", FieldType::Memo, 10}};
    Session::create(dir.file("days.dbf"), schema);
    Session session{{dir.path()}};
    Table& days = session.open("days", {}, OpenMode::Exclusive);
    auto text = [](int row) { return QString(row == 501 ? 5'000'000 : 700 + row % 300, QChar('a' + row % 26)); };
    for (int row = 0; row < 7000; ++row)
        days.appendValues({{"calname", QStringLiteral("P%1").arg(row)}, {"da1", row % 7 == 3 ? QString() : text(row)}});
    for (int recno = 1; recno <= days.recCount(); recno += 2) {
        days.go(recno);
        days.markDeleted();
    }
    days.pack();
    ASSERT_EQ(days.recCount(), 3500);
    int row = 1;
    for (days.first(); !days.eof(); days.next(), row += 2)
        ASSERT_EQ(days.text("da1"), row % 7 == 3 ? QString() : text(row)) << "row " << row;
    EXPECT_EQ(days.damage(), "");
}

}  // namespace
}  // namespace orl::tables
