// Seeding a data folder and re-creating the scratch tables, checked by
// reopening the files with the table engine and with an independent reader.

#include "platform/catalog/catalog.h"
#include "platform/catalog/seeding.h"
#include "platform/tables/session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include "support/tempdir.h"

using namespace orl::catalog;
using orl::tables::OpenMode;
using orl::tables::Session;
using orl::tables::Table;

namespace {

// Gives the SHA-256 of the whole file, so a change to a header byte shows as well as one to a
// record. A file that cannot be opened gives an empty array, which never equals a real 32-byte
// digest.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// GoogleTest builds a new fixture for each test, so the tests share no files. The data folder
// inside the temporary one is only named here, not created: seedTables has to cope with a folder
// that does not exist yet.
class Seeding : public ::testing::Test {
protected:
    QString dataDir() const { return root_.path() + "/data"; }
    QString path(const QString& table) const { return tablePath(dataDir(), table); }

    orl::test::TempDir root_;
};

TEST_F(Seeding, CreatesEveryTableWithItsRowsAndFields)
{
    const QStringList created = seedTables(dataDir());
    // The returned list names the created tables in catalog order, so a first run must give the
    // full list.
    EXPECT_EQ(created, tableNames());

    Session session{QStringList{dataDir()}};
    for (const QString& name : tableNames()) {
        SCOPED_TRACE(name.toStdString());
        Table& t = session.open(path(name));
        const auto schema = schemaOf(name);
        // Asserted because the loop below indexes both field lists by the same counter.
        ASSERT_EQ(t.schema().fields.size(), schema.fields.size());
        for (size_t i = 0; i < schema.fields.size(); ++i) {
            EXPECT_EQ(t.schema().fields[i].name, schema.fields[i].name);
            EXPECT_EQ(t.schema().fields[i].type, schema.fields[i].type);
            EXPECT_EQ(t.schema().fields[i].width, schema.fields[i].width);
        }
        EXPECT_EQ(t.recCount(), int(initialRows(name).size()));
        session.close(name);
    }
    // The folder name starts with a dot, so QDir lists it only when Hidden is asked for.
    EXPECT_TRUE(QDir(dataDir()).entryList({".seeding-*"}, QDir::Dirs | QDir::Hidden).isEmpty())
        << "no staging folder is left behind";
}

TEST_F(Seeding, StoresTheShippedValues)
{
    seedTables(dataDir());
    Session session{QStringList{dataDir()}};

    Table& program = session.open(path("packrat"));
    program.first();
    EXPECT_EQ(program.trimmed("misc"), "907");
    EXPECT_EQ(program.trimmed("email"), "");
    // Compared with the definition instead of a fixed value, so the shipped default may change
    // without breaking the test.
    EXPECT_EQ(program.logical("printhol"), initialRows("packrat")[0].value("printhol").toBool());

    Table& holidays = session.open(path("holidays"));
    bool found = false;
    // The description and the date must match in the same record; the two found in different
    // years' records would not count. 26 November 2026 is that year's fourth Thursday.
    for (holidays.first(); !holidays.eof(); holidays.next())
        found = found || (holidays.trimmed("hdesc") == "Thanksgiving Day" && holidays.date("hdate") == QDate(2026, 11, 26));
    EXPECT_TRUE(found);

    Table& themes = session.open(path("csettings"));
    // The order has to be chosen before seek, which looks the key up in the active index. Reading
    // the name back shows that the seek really stopped on that record.
    themes.setOrder("themename");
    ASSERT_TRUE(themes.seek("Tuxedo"));
    EXPECT_EQ(themes.trimmed("themename"), "Tuxedo");
    EXPECT_EQ(themes.trimmed("imagem"), "images\\themes\\tuxedo.jpg");
    // The three flags form one choice, so with values of 0 or 1 their sum is 1 when exactly one is
    // set.
    EXPECT_EQ(themes.integer("bordertypa") + themes.integer("bordertypb") + themes.integer("bordertypc"), 1);
}

TEST_F(Seeding, NeverTouchesATableThatExists)
{
    seedTables(dataDir());
    {
        // The inner scope ends the session before the files are hashed, so the hashes are taken
        // from closed files that already hold the edits.
        Session session{QStringList{dataDir()}};
        Table& program = session.open(path("packrat"));
        program.first();
        program.replace("email", QString("100100"));
        Table& themes = session.open(path("csettings"));
        themes.first();
        // A record marked as deleted is a user's change too, and must survive a second seeding
        // like an edited value.
        themes.markDeleted();
    }
    const QByteArray programBefore = fileHash(path("packrat"));
    const QByteArray themesBefore = fileHash(path("csettings"));

    // With one table gone, the second run has something to do. This shows that the decision is
    // made for each table, not once for the whole folder.
    QFile::remove(path("holidays"));
    EXPECT_EQ(seedTables(dataDir()), QStringList{"holidays"}) << "only the missing table is created";

    EXPECT_EQ(fileHash(path("packrat")), programBefore);
    EXPECT_EQ(fileHash(path("csettings")), themesBefore);
    Session session{QStringList{dataDir()}};
    Table& program = session.open(path("packrat"));
    program.first();
    // The hash shows that the file did not change; this shows that the edit was in it to begin
    // with.
    EXPECT_EQ(program.trimmed("email"), "100100");
}

TEST_F(Seeding, ClearsWhatAnInterruptedSeedLeftBehind)
{
    // An interrupted seed leaves its staging folder and perhaps a memo file
    // whose table never arrived; the table counts as missing.
    QDir().mkpath(dataDir() + "/.seeding-Ab12Cd");
    // Named like a real table, so the test also shows that a table inside a staging folder does
    // not count as present.
    QFile stray(dataDir() + "/.seeding-Ab12Cd/days.dbf");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    QFile memo(dataDir() + "/days.dbt");
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    // These four bytes are no valid memo file. If seeding kept them next to the new table, reading
    // the memo field "notes" below would not give an empty text.
    memo.write("torn");
    memo.close();

    // Only containment is checked, because the folder has no tables at all and the others are
    // created in the same run.
    EXPECT_TRUE(seedTables(dataDir()).contains("days"));
    EXPECT_FALSE(QDir(dataDir() + "/.seeding-Ab12Cd").exists());
    Session session{QStringList{dataDir()}};
    Table& days = session.open(path("days"));
    days.first();
    EXPECT_EQ(days.trimmed("monday"), "Monday");
    EXPECT_EQ(days.text("notes"), "");
}

TEST_F(Seeding, FindsATableWrittenInCapitals)
{
    QDir().mkpath(dataDir());
    // On a case-sensitive file system this is a different name from the one path() gives. The last
    // check makes sure that no second, lower-case table appears beside it.
    Session::create(dataDir() + "/PACKRAT.DBF", schemaOf("packrat"));
    const QStringList created = seedTables(dataDir());
    EXPECT_FALSE(created.contains("packrat"));
    EXPECT_FALSE(QFile::exists(path("packrat")));
}

TEST_F(Seeding, RecreatesTheScratchTablesEmpty)
{
    seedTables(dataDir());
    {
        Session session{QStringList{dataDir()}};
        // Each of these tables gets a record first, so that a count of 0 afterwards proves
        // something. seedTables would leave such tables alone; recreateScratchTables must replace
        // them.
        session.open(path("tcaldata")).appendValues({{"c_checked", true}, {"calname", QString("Ann")}});
        session.open(path("ucaldata")).appendValues({{"calname", QString("Ann")}});
        session.open(path("tdateset")).appendValues({{"ds_id", QString("Seasons")}, {"ds_checked", true}});
    }
    QFile::remove(path("ucaldata"));  // a missing file is simply created
    // Taken after the session has ended and before the call under test, so that any difference
    // comes from recreateScratchTables.
    const QByteArray themesBefore = fileHash(path("csettings"));

    recreateScratchTables(dataDir());

    Session session{QStringList{dataDir()}};
    for (const QString& name : scratchTableNames()) {
        Table& t = session.open(path(name));
        EXPECT_EQ(t.recCount(), 0) << name.toStdString();
        EXPECT_EQ(t.schema().fields.size(), schemaOf(name).fields.size()) << name.toStdString();
    }
    EXPECT_EQ(fileHash(path("csettings")), themesBefore) << "only the scratch tables are re-created";
}

// dbfread, an independent reader, opens every seeded table with its memo file.
TEST_F(Seeding, SeededTablesOpenInDbfread)
{
    seedTables(dataDir());
    // With -c, sys.argv[1] is the data folder and the table names follow. Strict decoding makes a
    // badly encoded text raise an error, which ends Python with a non-zero exit code. Dates become
    // ISO strings because json cannot write them, and names are lowered so that their case in the
    // file does not matter.
    const char* script = R"(
import json, sys, dbfread
out = {}
for name in sys.argv[2:]:
    t = dbfread.DBF(sys.argv[1] + '/' + name + '.dbf', load=True, char_decode_errors='strict')
    out[name] = {'fields': [f.name.lower() for f in t.fields],
                 'rows': [{k.lower(): (v.isoformat() if hasattr(v, 'isoformat') else v)
                           for k, v in r.items()} for r in t.records]}
print(json.dumps(out))
)";
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script, dataDir()} + tableNames());
    ASSERT_TRUE(python.waitForFinished(60000));
    // Must hold before the output is parsed: after an error in the script there is no JSON, and
    // the message on stderr is the useful part.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject all = QJsonDocument::fromJson(python.readAllStandardOutput()).object();

    for (const QString& name : tableNames()) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject table = all.value(name).toObject();
        const auto schema = schemaOf(name);
        ASSERT_EQ(table.value("fields").toArray().size(), int(schema.fields.size()));
        for (size_t i = 0; i < schema.fields.size(); ++i)
            EXPECT_EQ(table.value("fields").toArray()[int(i)].toString(), schema.fields[i].name);
        EXPECT_EQ(table.value("rows").toArray().size(), int(initialRows(name).size()));
    }
    // The first record read back must be the first row of the definition, so these checks also
    // cover the order of the rows.
    const QJsonObject program = all.value("packrat").toObject().value("rows").toArray()[0].toObject();
    EXPECT_EQ(program.value("misc").toString(), "907");
    const QJsonObject firstHoliday = all.value("holidays").toObject().value("rows").toArray()[0].toObject();
    EXPECT_EQ(firstHoliday.value("hdate").toString(), "2025-01-01");
    EXPECT_EQ(firstHoliday.value("hdesc").toString(), "New Year's Day");
    const QJsonObject days = all.value("days").toObject().value("rows").toArray()[0].toObject();
    EXPECT_EQ(days.value("wednesday").toString(), "Wednesday");
    // A logical field has to arrive as a JSON boolean; toBool() gives false for a string or a
    // number.
    EXPECT_TRUE(days.value("cooption2").toBool());
}

}  // namespace
