// Writing: through to disk at once, nothing at the end of the table, soft
// deletion until pack, whole-table operations, and failed writes.
#include "platform/tables/fileio.h"
#include "platform/tables/session.h"
#include "support/tempdir.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace orl::tables {
namespace {

// Reads the file through a handle of its own, so a test compares what has reached the file system
// and not what a table still holds in memory. A file that can't be opened gives an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Six records, one for each month 1 to 6: Ann holds the odd ones and Bob the even ones, so either
// name has three rows and month equals record number. Each note is 7 characters repeated 100
// times, 700 in all, which makes lost or kept memo text show in the size of the .dbt file.
class Writes : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.fields = {{"calname", FieldType::Text, 10}, {"mo", FieldType::Number, 2},
                         {"ok", FieldType::Logical, 1},    {"day", FieldType::Date, 8},
                         {"note", FieldType::Memo, 10}};
        // The one tag. setOrder and seek in the tests below depend on it.
        schema.tags = {{"calname", "calname"}};
        Session::create(path, schema);
        table = &session.open("days");
        for (int month = 1; month <= 6; ++month)
            table->appendValues({{"calname", month % 2 ? "Ann" : "Bob"}, {"mo", month},
                                 {"note", QStringLiteral("note %1 ").arg(month).repeated(100)}});
    }

    // Lists the month of each row that forEach visits, in visiting order. Since month equals
    // record number in the fresh table, the list shows which rows are visible and in what
    // sequence.
    std::vector<int> months(Table& t)
    {
        std::vector<int> seen;
        t.forEach([&](Table& row) { seen.push_back(row.integer("mo")); });
        return seen;
    }

    // Order matters here: path and session are initialised from dir, so dir must be declared
    // before them. Destruction runs backwards, so the session is gone before the directory it
    // works in.
    test::TempDir dir;
    QString path = dir.file("days.dbf");
    Session session{{dir.path()}};
    // Borrowed from session, which hands out a reference on open. Nothing here deletes it.
    Table* table = nullptr;
    // Offset of the first record in the file: a 32-byte header, 32 bytes for each of the five
    // fields and one closing byte, 193 in all. A field added to the schema in SetUp changes this
    // and recordLength.
    static constexpr int headerLength = 32 + 5 * 32 + 1;
    // The deletion flag comes first, then the field widths in schema order: 1 + 10 + 2 + 1 + 8 +
    // 10 = 32 bytes.
    static constexpr int recordLength = 1 + 10 + 2 + 1 + 8 + 10;
};

// Off either end the cursor stands on no record. Reads then give the blank of the field's type,
// and writes are dropped without an error.
TEST_F(Writes, PastEitherEndReadsBlankAndWritesNothing)
{
    const QByteArray before = fileBytes(path);
    for (auto move : {+1, -1}) {
        SCOPED_TRACE(move);
        if (move > 0) {
            table->last();
            table->next();
            EXPECT_TRUE(table->eof());
            // Past the end the record number is one more than the last record: 6 + 1.
            EXPECT_EQ(table->recno(), 7);
        } else {
            table->first();
            table->previous();
            EXPECT_TRUE(table->bof());
        }
        // The blank of a character field is an empty string here, not ten spaces.
        EXPECT_EQ(table->value("calname"), QVariant(QString()));
        EXPECT_EQ(table->value("mo"), QVariant(0.0));
        EXPECT_EQ(table->value("ok"), QVariant(false));
        EXPECT_EQ(table->value("day"), QVariant(QDate()));
        EXPECT_EQ(table->text("note"), QString());
        // Neither these two writes nor the deletion may throw, and none may touch a neighbouring
        // row or append one. Comparing the whole file catches both.
        table->replace("calname", "Zed");
        table->replace("note", "lost");
        table->markDeleted();
        EXPECT_EQ(fileBytes(path), before);
    }
    // The blank rule covers known fields. An unknown name still throws with no current record, so
    // a misspelt field doesn't pass as an empty one.
    EXPECT_THROW(table->value("nosuchfield"), TableError);
}

TEST_F(Writes, ChangesAreOnDiskBeforeTheCallReturns)
{
    // Cuts bytes out of a record, reading the file anew at every call. Record numbers start at 1,
    // so record 2 begins at 193 + 32 = 225; offset 0 is the deletion flag and offset 1 the start
    // of calname.
    auto onDisk = [&](int recno, int offset, int size) {
        return fileBytes(path).mid(headerLength + (recno - 1) * recordLength + offset, size);
    };
    table->go(2);
    table->replace("calname", "Carl");
    // The value is padded with blanks to the field's ten characters, which also wipes the tail of
    // a longer old value.
    EXPECT_EQ(onDisk(2, 1, 10), "Carl      ");
    table->replace("day", QDate(2026, 12, 24));
    // The day field starts at 1 + 10 + 2 + 1 = 14 and is stored as year, month and day in eight
    // digits.
    EXPECT_EQ(onDisk(2, 14, 8), "20261224");
    table->markDeleted();
    // A deletion sets the flag byte to a star and leaves the record where it is.
    EXPECT_EQ(onDisk(2, 0, 1), "*");

    table->appendValues({{"calname", "Dora"}, {"mo", 7}});
    const QByteArray bytes = fileBytes(path);
    // The record count sits at byte 4 of the header, little-endian. It has to grow with the
    // append, or another reader would stop at six records.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), 7u);
    EXPECT_EQ(onDisk(7, 1, 10), "Dora      ");
    // The end mark must come after the new last record, so an append has to write it again further
    // on.
    EXPECT_EQ(bytes.back(), '\x1a');
}

// A deleted row is passed over by the walk, count, go, filter, tag and query alike, yet it keeps
// its place in the file. The second half shows what pack changes: record numbers, memo file and
// tag.
TEST_F(Writes, DeletedRowsAreHiddenEverywhereUntilPack)
{
    table->go(3);  // Ann, month 3
    table->markDeleted();
    EXPECT_TRUE(table->isDeleted());  // still the current row until it moves
    EXPECT_EQ(months(*table), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(table->count(), 5);
    // The record is still in the file, but going to it by number reports failure.
    EXPECT_FALSE(table->go(3));
    table->setFilter([](const Table& t) { return t.trimmed("calname") == "Ann"; });
    // Filter and deletion add up: Ann has records 1, 3 and 5, and 3 is deleted.
    EXPECT_EQ(table->count(), 2);
    table->clearFilter();
    table->setOrder("calname");
    ASSERT_TRUE(table->seek("Ann"));
    EXPECT_EQ(table->recno(), 1);
    table->next();
    // Stepping in tag order goes from record 1 straight to 5, so the deleted key in between is
    // skipped.
    EXPECT_EQ(table->recno(), 5);
    Table& result = session.query({"days", nullptr, {"mo"}, {}, false}, "q");
    EXPECT_EQ(result.count(), 5);
    session.close("q");

    // Record numbers stay until pack; pack renumbers and drops the note.
    table = &session.table("days");
    // An empty name puts the table back in record order.
    table->setOrder("");
    table->go(6);
    EXPECT_EQ(table->integer("mo"), 6);
    const qint64 memoBefore = QFileInfo(dir.file("days.dbt")).size();
    table->pack();
    EXPECT_EQ(table->recCount(), 5);
    EXPECT_EQ(months(*table), (std::vector<int>{1, 2, 4, 5, 6}));
    table->go(3);
    // Record 3 is now the row for month 4, moved up into the gap.
    EXPECT_EQ(table->integer("mo"), 4);
    // The note has to follow its row. A memo reference left as it was could point at other text in
    // the rebuilt memo file.
    EXPECT_EQ(table->text("note"), QString("note 4 ").repeated(100));
    EXPECT_LT(QFileInfo(dir.file("days.dbt")).size(), memoBefore);
    table->setOrder("calname");
    // The tag must hold the new record numbers after the pack. The first Bob is still month 2,
    // since nothing before it was removed.
    ASSERT_TRUE(table->seek("Bob"));
    EXPECT_EQ(table->integer("mo"), 2);
}

// markDeleted leaves the cursor on the row, so recall works on it without a move. The pack then
// proves that the flag was cleared for good: all six records survive.
TEST_F(Writes, RecallBringsARowBack)
{
    table->go(4);
    table->markDeleted();
    table->recall();
    EXPECT_EQ(table->count(), 6);
    table->pack();
    EXPECT_EQ(table->recCount(), 6);
}

// With the filter on Bob, months 2, 4 and 6 are deleted and the cursor ends past the last row.
// Dropping the filter shows that the hidden rows for Ann were left alone.
TEST_F(Writes, DeleteAllTakesOnlyTheVisibleRows)
{
    table->setFilter([](const Table& t) { return t.trimmed("calname") == "Bob"; });
    table->deleteAll();
    EXPECT_TRUE(table->eof());
    table->clearFilter();
    EXPECT_EQ(months(*table), (std::vector<int>{1, 3, 5}));
}

TEST_F(Writes, ZapEmptiesTheTableAndItsMemos)
{
    table->zap();
    EXPECT_EQ(table->recCount(), 0);
    EXPECT_TRUE(table->eof());
    // An empty table is at both ends at once, so a loop in either direction stops before its first
    // step.
    EXPECT_TRUE(table->bof());
    // The memo file shrinks to its 512-byte header block and keeps no old text.
    EXPECT_EQ(QFileInfo(dir.file("days.dbt")).size(), 512);
    table->appendValues({{"calname", "New"}, {"note", "fresh"}});
    // Closing and opening again makes the checks below read what the files hold after the zap and
    // the append.
    session.closeAll();
    Table& again = session.open("days");
    EXPECT_EQ(again.recCount(), 1);
    EXPECT_EQ(again.text("note"), "fresh");
}

// Replacing a key must take the old entry out of the tag and put the new one in its sorted place.
// Month 2 changes from Bob to Aaron, so Aaron comes before Ann and the first Bob becomes month 4.
TEST_F(Writes, ChangingAKeyMovesTheRowInItsTag)
{
    table->setOrder("calname");
    ASSERT_TRUE(table->seek("Bob"));
    table->replace("calname", "Aaron");
    EXPECT_TRUE(table->seek("Aaron"));
    EXPECT_EQ(table->integer("mo"), 2);
    table->first();
    EXPECT_EQ(table->trimmed("calname"), "Aaron");
    ASSERT_TRUE(table->seek("Bob"));
    EXPECT_EQ(table->integer("mo"), 4);
}

// Writing back the same text must not use more room in the memo file, so saving a row without
// edits doesn't make it grow. The last lines check that text which did change is still stored.
TEST_F(Writes, RewritingAnUnchangedMemoAddsNothing)
{
    table->go(1);
    const qint64 before = QFileInfo(dir.file("days.dbt")).size();
    table->replace("note", table->text("note"));
    EXPECT_EQ(QFileInfo(dir.file("days.dbt")).size(), before);
    table->replace("note", "changed");
    EXPECT_EQ(table->text("note"), "changed");
}

TEST_F(Writes, AppendFromSkipsDeletedRowsAndMatchesFieldsByName)
{
    // The source differs on purpose: another field order, wider mo and calname, a field the target
    // lacks, and no ok or day.
    Schema other;
    other.fields = {{"extra", FieldType::Text, 5}, {"mo", FieldType::Number, 3}, {"calname", FieldType::Text, 20},
                    {"note", FieldType::Memo, 10}};
    Session::create(dir.file("old.dbf"), other);
    {
        // The block ends this session, and with it its hold on the file, before appendFrom reads
        // it.
        Session oldSession({dir.path()});
        Table& old = oldSession.open("old");
        old.appendValues({{"extra", "x"}, {"mo", 11}, {"calname", "From old"}, {"note", "old memo"}});
        old.appendValues({{"mo", 12}, {"calname", "Deleted"}});
        // An append leaves the new record current, so this deletes the row for month 12.
        old.markDeleted();
    }
    table->appendFrom(dir.file("old.dbf"));
    // Six rows plus the one that wasn't deleted.
    EXPECT_EQ(table->recCount(), 7);
    table->go(7);
    EXPECT_EQ(table->trimmed("calname"), "From old");
    EXPECT_EQ(table->integer("mo"), 11);
    EXPECT_EQ(table->text("note"), "old memo");
    // A field the source doesn't have stays blank, which is false for a logical one.
    EXPECT_FALSE(table->logical("ok"));
}

// An earlier edition kept day texts in character fields: copied into a memo
// they lose the blanks that padded them to the field's width, and keep the
// blanks they begin with.
TEST_F(Writes, AppendFromACharacterFieldIntoAMemoDropsItsPadding)
{
    Schema other;
    other.fields = {{"calname", FieldType::Text, 20}, {"note", FieldType::Text, 30}};
    Session::create(dir.file("old.dbf"), other);
    {
        Session oldSession({dir.path()});
        Table& old = oldSession.open("old");
        old.appendValues({{"calname", "Padded"}, {"note", "  Ann's birthday"}});
        old.appendValues({{"calname", "Blank"}, {"note", ""}});
    }
    table->appendFrom(dir.file("old.dbf"));
    table->go(7);
    EXPECT_EQ(table->text("note"), "  Ann's birthday");
    // Here text gives the full ten characters, "Padded" and four blanks; trimmed is the call that
    // drops them.
    EXPECT_EQ(table->text("calname").size(), table->schema().field("calname")->width) << "a character field keeps its width";
    table->go(8);
    // A source field of nothing but padding becomes an empty memo.
    EXPECT_EQ(table->text("note"), "");
}

// mo is two digits wide, so 100 doesn't fit and the whole row is refused, not cut short. The same
// holds for an unknown field and for text given to a number field; row count, file and old value
// stay as they were.
TEST_F(Writes, AValueThatDoesNotFitIsRefusedBeforeAnythingIsWritten)
{
    const QByteArray before = fileBytes(path);
    EXPECT_THROW(table->appendValues({{"calname", "Big"}, {"mo", 100}, {"note", "never stored"}}), TableError);
    EXPECT_THROW(table->appendValues({{"nosuchfield", 1}}), TableError);
    EXPECT_EQ(table->recCount(), 6);
    EXPECT_EQ(fileBytes(path), before);
    table->go(1);
    EXPECT_THROW(table->replace("mo", "twelve"), TableError);
    EXPECT_EQ(table->integer("mo"), 1);
}

class FailingDisk : public Writes {
protected:
    // The fault hook outlives a single test, so it is cleared here even when a test ends early on
    // a failed check.
    void TearDown() override { io::setWriteFaultForTesting(nullptr); }
    // Makes writes fail for paths with this ending. The suffix is captured by value because the
    // hook is called long after this function has returned.
    void failWritesTo(const QString& suffix)
    {
        io::setWriteFaultForTesting([suffix](const QString& p) { return p.endsWith(suffix); });
    }
};

// After a failed write the file, the row in memory and the tag must still agree. Each of the three
// is checked, along with the row count and the deletion flag.
TEST_F(FailingDisk, AFailedWriteIsReportedAndChangesNothing)
{
    const QByteArray before = fileBytes(path);
    table->go(2);
    failWritesTo(".dbf");
    try {
        table->replace("calname", "Carl");
        FAIL() << "no error";
    } catch (const TableError& error) {
        // The message has to name the file, so the user can tell which table failed.
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(path)) << error.what();
    }
    EXPECT_EQ(table->trimmed("calname"), "Bob");
    EXPECT_THROW(table->appendValues({{"calname", "Dora"}}), TableError);
    EXPECT_EQ(table->recCount(), 6);
    EXPECT_THROW(table->markDeleted(), TableError);
    EXPECT_FALSE(table->isDeleted());
    table->setOrder("calname");
    // The tag must still hold the old key: Bob is found and Carl, which never reached the disk, is
    // not.
    EXPECT_TRUE(table->seek("Bob"));
    EXPECT_FALSE(table->seek("Carl"));
    io::setWriteFaultForTesting(nullptr);
    EXPECT_EQ(fileBytes(path), before);
}

// Pack builds new files under temporary names, so a failure while writing either one leaves the
// old pair in use. The second pass also shows that the table still works after the first failure.
TEST_F(FailingDisk, AFailedPackKeepsTheOldTable)
{
    table->go(1);
    table->markDeleted();
    const QByteArray before = fileBytes(path);
    for (const char* target : {".dbf.", ".dbt."}) {  // the new table or the new memo file
        SCOPED_TRACE(target);
        // Has to match the temporary name pack uses, a process number followed by .tmp. With any
        // other ending the fault would not fire and the next check would fail.
        failWritesTo(QString(target) + QString::number(QCoreApplication::applicationPid()) + ".tmp");
        EXPECT_THROW(table->pack(), TableError);
        io::setWriteFaultForTesting(nullptr);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(table->recCount(), 6);
        // The deleted row is still there and still hidden: six records, five visible.
        EXPECT_EQ(table->count(), 5);
    }
    // A failed pack also clears away the temporary files it began.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}), QStringList());
}

// Two sessions on one file share its records and tags, while cursor, filter and order belong to
// each table object. A write through one is therefore seen by the other without reopening.
TEST(SharedFile, SetsOfTablesOnOneFileSeeEachOthersWrites)
{
    test::TempDir dir;
    Schema schema;
    schema.fields = {{"scalname", FieldType::Text, 20}, {"sformname", FieldType::Text, 20}};
    schema.tags = {{"scalname", "scalname"}};
    Session::create(dir.file("lastpick.dbf"), schema);
    Session launcher({dir.path()});
    Session designer({dir.path()});
    Table& list = launcher.open("lastpick");
    list.appendValues({{"scalname", "Ann"}});
    list.appendValues({{"scalname", "Bob"}});

    // The detour in the path is deliberate: a different spelling must still be recognised as the
    // same file.
    Table& rows = designer.open(dir.path() + "/./lastpick.dbf");
    rows.setOrder("scalname");
    ASSERT_TRUE(rows.seek("Bob"));
    rows.replace("sformname", "Wall Calendar");
    list.go(2);
    EXPECT_EQ(list.trimmed("sformname"), "Wall Calendar");

    // Each keeps its own cursor, filter and order.
    list.setFilter([](const Table& t) { return t.trimmed("scalname") == "Ann"; });
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.recno(), 2);
    EXPECT_EQ(list.order(), QString());

    // An append through one set is in the other's tag at once.
    list.appendValues({{"scalname", "Carl"}});
    EXPECT_TRUE(rows.seek("Carl"));
    // The seek has put the cursor on Carl, record 3, so that is the row deleted here and removed
    // when the other session packs.
    rows.markDeleted();
    list.clearFilter();
    EXPECT_EQ(list.count(), 2);
    list.pack();
    EXPECT_EQ(rows.recCount(), 2);
    EXPECT_EQ(rows.recno(), 1);  // back at the top after record numbers changed
    // The pack ran through list, yet the tag seen through rows has lost the key too.
    EXPECT_FALSE(rows.seek("Carl"));
}

}  // namespace
}  // namespace orl::tables
