// Damaged and foreign files: refused with a message that names the file and
// says what is wrong; rows that can still be read are read.
#include "platform/tables/session.h"
#include "support/tempdir.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace orl::tables {
namespace {

// Writes a sound table of five rows with memo texts into a temporary directory and keeps the bytes
// of its .dbf file; tests damage a copy of them, write it over the file and open the table again.
// The memo file beside it stays as SetUp left it unless a test changes it.
class Damage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.fields = {{"calname", FieldType::Text, 12}, {"mo", FieldType::Number, 2},
                         {"c_checked", FieldType::Logical, 1}, {"note", FieldType::Memo, 10}};
        Session::create(path, schema);
        Session session({dir.path()});
        Table& table = session.open(path);
        for (int month = 1; month <= 5; ++month)
            table.appendValues({{"calname", "Ann"}, {"mo", month}, {"note", QStringLiteral("month %1").arg(month)}});
        // Closing first makes sure that the rows and their count have reached the file before its
        // bytes are taken as the sound copy.
        session.closeAll();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        good = file.readAll();
    }

    void writeFile(const QByteArray& bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    // Gives the message of a refused open, and an empty text when the open succeeds, so damage
    // that goes unnoticed fails the checks on the message. An exception of another type is not
    // caught and fails the test.
    QString openError()
    {
        try {
            Session session({dir.path()});
            session.open("cdata");
        } catch (const TableError& error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }

    test::TempDir dir;
    QString path = dir.file("cdata.dbf");
    // A record is a deletion flag of 1 byte and the widths 12 + 2 + 1 + 10, together 26; the
    // fields start at bytes 1, 13, 15 and 16.
    QByteArray good;  // header 32 + 4*32 + 1 = 161 bytes; records of 26 bytes
};

struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char* says;
};

TEST_F(Damage, EachDamageIsNamedExactly)
{
    // The header length lies at byte 8 and the record length at byte 10, both little-endian
    // 16-bit. Descriptor n, counted from 0, starts at 32 + 32 x n, with its type at byte 11 and
    // its width at byte 16. So 32 + 32 + 11 is the type of mo, 32 + 64 + 16 the width of
    // c_checked, and byte 160 the terminator that ends the header. A length of 129 = 32 + 3 x 32 +
    // 1 would fit three descriptors instead of four.
    const DamageCase cases[] = {
        {"short header", [](QByteArray& b) { b.truncate(20); }, "shorter than the 32-byte header"},
        {"empty file", [](QByteArray& b) { b.clear(); }, "shorter than the 32-byte header"},
        {"not a table", [](QByteArray& b) { b = QByteArray("just some text that is long enough to be a header...").repeated(4); },
         "is not a table this program can read (version byte 0x6a)"},
        {"unknown version", [](QByteArray& b) { b[0] = 0x04; }, "is not a table this program can read (version byte 0x04)"},
        {"header length short of the descriptors",
         [](QByteArray& b) { qToLittleEndian<quint16>(129, b.data() + 8); }, "descriptor"},
        {"header length beyond the descriptors",
         [](QByteArray& b) { qToLittleEndian<quint16>(161 + 300, b.data() + 8); }, "does not match its 4 field descriptors"},
        // Every row would be read one byte shifted.
        {"header length one byte beyond the descriptors",
         [](QByteArray& b) { qToLittleEndian<quint16>(162, b.data() + 8); },
         "the header length 162 does not match its 4 field descriptors (161 expected)"},
        {"a back-link area on a dBase III table",
         [](QByteArray& b) { qToLittleEndian<quint16>(161 + 263, b.data() + 8); }, "does not match its 4 field descriptors"},
        {"record length", [](QByteArray& b) { qToLittleEndian<quint16>(27, b.data() + 10); },
         "record length 27 does not match the field widths (26 expected)"},
        {"unknown field type", [](QByteArray& b) { b[32 + 32 + 11] = 'X'; }, "field mo has the unknown type 'X'"},
        {"logical of width 2", [](QByteArray& b) { b[32 + 64 + 16] = 2; }, "logical field c_checked has width 2"},
        {"no terminator", [](QByteArray& b) { b[160] = 'Z'; }, "no terminator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = good;
        c.damage(bytes);
        writeFile(bytes);
        const QString error = openError();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
    }
}

TEST_F(Damage, AFileShorterThanItsCountStillGivesItsCompleteRows)
{
    // The cut leaves 88 bytes after the header: 3 x 26 = 78 make whole rows and the remaining 10
    // are not counted as a row, while the header still counts 5.
    writeFile(good.left(161 + 26 * 3 + 10));  // three rows and part of the fourth
    Session session({dir.path()});
    Table& table = session.open("cdata");
    EXPECT_TRUE(table.damage().contains(path));
    EXPECT_TRUE(table.damage().contains("counts 5 rows but the file holds 3 complete rows")) << table.damage().toStdString();
    EXPECT_EQ(table.count(), 3);
    table.last();
    EXPECT_EQ(table.integer("mo"), 3);
    EXPECT_EQ(table.text("note"), "month 3");

    // The next row goes after the readable ones and the file is sound again.
    table.appendValues({{"calname", "Bob"}, {"mo", 9}});
    session.closeAll();
    Table& again = session.open("cdata");
    // Reopening reads the state from the file: 3 readable rows and the new one make 4, and no
    // damage is told because the count and the rows agree again.
    EXPECT_TRUE(again.damage().isEmpty());
    EXPECT_EQ(again.count(), 4);
    again.last();
    EXPECT_EQ(again.trimmed("calname"), "Bob");
}

TEST_F(Damage, TheSetsReporterIsToldOncePerDamagedFile)
{
    Session::create(dir.file("sound.dbf"), {"sound", {{"calname", FieldType::Text, 12}}, {}});
    writeFile(good.left(161 + 26 * 3));
    QStringList told;
    Session session({dir.path()});
    session.setDamageReporter([&](const QString& message) { told << message; });
    // The damaged file is opened three times, once under a second alias and once after a close,
    // yet gives one message; the sound table adds none. What has been told is remembered by the
    // session, so another session starts afresh.
    session.open("cdata");
    session.open("cdata", "second");  // the same file under another alias
    session.close("cdata");
    session.open("cdata");
    session.open("sound");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], session.table("cdata").damage());

    Session another({dir.path()});  // a new set tells again
    another.setDamageReporter([&](const QString& message) { told << message; });
    another.open("cdata");
    EXPECT_EQ(told.size(), 2);
}

// The memo file holds blocks 1 to 5, one text each ("month 1" ...); each
// row's block number lies at byte 16 of its record.
TEST_F(Damage, MemoTextsThatCannotBeReadAreDamageAndTheOthersStillRead)
{
    const QString memoPath = dir.file("cdata.dbt");
    QFile memo(memoPath);
    ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
    const QByteArray goodMemo = memo.readAll();
    memo.close();
    // Block 0 is the memo file's header and blocks 1 to 5 hold the texts, 512 bytes each.
    ASSERT_EQ(goodMemo.size(), 6 * 512);
    auto setBlock = [](QByteArray& table, int row, const QByteArray& stored) {
        // The number is padded on the left to the field's 10 bytes, so the record keeps its
        // length. For row 3 it goes to 161 + 52 + 16 = 229.
        table.replace(161 + 26 * (row - 1) + 16, 10, stored.rightJustified(10, ' '));
    };
    struct MemoCase {
        const char* name;
        std::function<void(QByteArray& table, QByteArray& memo)> damage;
        std::map<int, QString> lost;  // rows whose text reads otherwise, and what they read
        QStringList says;
    };
    // Block n starts at n x 512. Cut at 4 x 512 + 3, the file keeps "mon" of row 4's text and
    // nothing of row 5's; cut at 5 x 512, it ends where block 5 would begin, so row 4 is whole and
    // row 5 is lost. The number 4000000000 is too large for a signed 32-bit integer but must be
    // refused just like 7. The last case changes the count in the header's first four bytes and
    // loses no text.
    const MemoCase cases[] = {
        {"memo file cut inside row 4's text", [](QByteArray&, QByteArray& m) { m.truncate(4 * 512 + 3); }, {{4, "mon"}, {5, ""}},
         {"1 memo text cannot be read (row 5, field note: its memo block 5 lies past the end of the memo file)",
          "the memo file ends inside the text of row 4, field note"}},
        {"memo file cut after its last text's block", [](QByteArray&, QByteArray& m) { m.truncate(5 * 512); }, {{5, ""}},
         {"row 5, field note: its memo block 5 lies past the end"}},
        {"block number out of range", [&](QByteArray& t, QByteArray&) { setBlock(t, 3, "999"); }, {{3, ""}},
         {"row 3, field note: its memo block 999 lies past the end of the memo file"}},
        {"block number not a number", [&](QByteArray& t, QByteArray&) { setBlock(t, 2, "12x!"); }, {{2, ""}},
         {"row 2, field note: its memo block number \"12x!\" is not a number"}},
        {"two rows out of range", [&](QByteArray& t, QByteArray&) { setBlock(t, 1, "7"); setBlock(t, 5, "4000000000"); },
         {{1, ""}, {5, ""}}, {"2 memo texts cannot be read (first row 1, field note"}},
        {"header counting blocks the file lacks",
         [](QByteArray&, QByteArray& m) { qToLittleEndian<quint32>(40, m.data()); }, {},
         {"the memo file is shorter than the blocks its header counts"}},
    };
    for (const MemoCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray table = good;
        QByteArray memoBytes = goodMemo;
        c.damage(table, memoBytes);
        writeFile(table);
        QFile memoFile(memoPath);
        ASSERT_TRUE(memoFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        memoFile.write(memoBytes);
        memoFile.close();

        QStringList told;
        Session session({dir.path()});
        session.setDamageReporter([&](const QString& message) { told << message; });
        Table& t = session.open("cdata");
        ASSERT_EQ(told.size(), 1) << "a damaged memo file is the table's damage";
        EXPECT_TRUE(told[0].startsWith("Table " + path + " is damaged: ")) << told[0].toStdString();
        for (const QString& says : c.says)
            EXPECT_TRUE(told[0].contains(says)) << told[0].toStdString();
        EXPECT_EQ(t.count(), 5);
        for (int row = 1; row <= 5; ++row) {
            t.go(row);
            EXPECT_EQ(t.integer("mo"), row);
            EXPECT_EQ(t.text("note"), c.lost.contains(row) ? c.lost.at(row) : QStringLiteral("month %1").arg(row)) << row;
        }

        // New texts go where no damaged row points: after a reopen the
        // lost rows still read blank, not the new text.
        t.go(1);
        // Cut to 5 x 512 bytes, the memo file ends at block 5, the very block row 5 still names; a
        // text added at that end would turn up in row 5.
        t.replace("note", "changed text");
        t.appendValues({{"calname", "Bob"}, {"mo", 6}, {"note", "a new row"}});
        session.closeAll();
        Session again({dir.path()});
        Table& reread = again.open("cdata");
        for (int row = 2; row <= 5; ++row) {
            reread.go(row);
            EXPECT_EQ(reread.text("note"), c.lost.contains(row) ? c.lost.at(row) : QStringLiteral("month %1").arg(row)) << row;
        }
        reread.go(1);
        EXPECT_EQ(reread.text("note"), "changed text");
        reread.go(6);
        EXPECT_EQ(reread.text("note"), "a new row");
    }
}

// One bad byte in a UTF-8 text: that text reads with a replacement
// character in its place, the rest of it and the other texts as they are,
// and the row is told as damaged.
TEST_F(Damage, ATextThatIsNotValidUtf8IsReadWithReplacementAndItsRowTold)
{
    {
        // The enclosing block ends this session before the memo file is edited directly, so the
        // new texts are in the file by then.
        Session session({dir.path()});
        Table& table = session.open("cdata");
        table.go(2);
        table.replace("note", QString::fromUtf8("lång text, år"));
        table.go(3);
        table.replace("note", QString::fromUtf8("grön"));
    }
    QFile memo(dir.file("cdata.dbt"));
    ASSERT_TRUE(memo.open(QIODevice::ReadWrite));
    QByteArray bytes = memo.readAll();
    const qsizetype at = bytes.indexOf("l\xC3\xA5ng");
    ASSERT_GE(at, 0);
    // The letter å is stored as the bytes C3 A5. With FF in place of C3 both bytes are invalid, A5
    // being a continuation byte without a start, so two replacement characters are read. The
    // length stays the same, so nothing after it moves.
    bytes[at + 1] = '\xFF';
    // readAll left the position at the end; without the seek the bytes would be appended.
    memo.seek(0);
    memo.write(bytes);
    memo.close();

    Session session({dir.path()});
    Table& table = session.open("cdata");
    table.go(3);
    EXPECT_EQ(table.text("note"), QString::fromUtf8("grön"));
    table.go(2);
    EXPECT_EQ(table.text("note"), QString::fromUtf8("l\uFFFD\uFFFDng text, år"));
    EXPECT_TRUE(table.damage().contains("row 2, field note: its text is not valid UTF-8")) << table.damage().toStdString();
    table.go(1);
    EXPECT_EQ(table.recheckVisibleRows(), table.damage()) << "told once";
}

// Damage done behind the program's back while the table is open is found
// when the table is looked at again.
TEST_F(Damage, ALookAgainFindsAMemoFileCutWhileTheTableWasOpen)
{
    Session session({dir.path()});
    Table& table = session.open("cdata");
    ASSERT_EQ(table.recheckVisibleRows(), "");
    QFile memo(dir.file("cdata.dbt"));
    // Blocks 0 to 2 remain, so the texts of rows 3 to 5 are gone while the session still has the
    // table open.
    ASSERT_TRUE(memo.resize(3 * 512));
    EXPECT_TRUE(table.recheckVisibleRows().contains("lies past the end of the memo file")) << table.damage().toStdString();
}

TEST_F(Damage, AMissingMemoFileIsNamed)
{
    QFile::remove(dir.file("cdata.dbt"));
    const QString error = openError();
    EXPECT_TRUE(error.contains(dir.file("cdata.dbt"))) << error.toStdString();
    EXPECT_TRUE(error.contains("missing"));
}

TEST_F(Damage, RandomHeaderDamageNeverCrashes)
{
    // A fixed seed makes the rounds the same in each run, so a failure can be repeated.
    QRandomGenerator random(20261221);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        // One to three bytes of the 161-byte header get random values. A byte may be hit twice or
        // keep its value, so a round may leave the table readable; that is accepted as well as a
        // TableError.
        for (int flips = 1 + int(random.bounded(3)); flips > 0; --flips)
            bytes[int(random.bounded(161))] = char(random.bounded(256));
        writeFile(bytes);
        try {
            Session session({dir.path()});
            Table& table = session.open("cdata");
            // Reading each field of each row also runs the decoding with the offsets and widths
            // that the damaged header led to.
            table.forEach([](Table& t) {
                for (const Field& field : t.schema().fields)
                    t.value(field.name);
            });
        } catch (const TableError& error) {
            // The directory is looked for and not the table's path, since the error may be about
            // the memo file beside it.
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(dir.path()));
        }
    }
}

}  // namespace
}  // namespace orl::tables
