// Every field type written, reopened and read back; our files read by an
// independent dBase reader, and other programs' files read by us.
#include "platform/tables/session.h"
#include "python.h"
#include "support/tempdir.h"

#include <QFile>
#include <QProcess>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace orl::tables {
namespace {

Schema everyType()
{
    // The widths are chosen to be filled: -1234567.89 needs all 11 places of amount, and 13 both
    // places of mo. The memo's width of 10 is that of the block number kept in the record, not of
    // the text.
    Schema schema;
    schema.fields = {{"name", FieldType::Text, 10},      {"amount", FieldType::Number, 11, 2},
                     {"mo", FieldType::Number, 2},       {"ok", FieldType::Logical, 1},
                     {"day", FieldType::Date, 8},        {"comment", FieldType::Memo, 10}};
    return schema;
}

// One row serves as input and as expectation. Only name differs between the two, which is why it
// has a second member for what the file can hold.
struct Row {
    QString name;
    QString storedName;  // cut to the field's 10 bytes on a character boundary
    double amount;
    int month;
    bool ok;
    QDate day;
    QString comment;
};

// Values that exercise each codec: multi-byte text cut at the width,
// negative and decimal numbers, null dates, a memo longer than many blocks.
const QString longMemo = QString::fromUtf8("Zeile ü mit Text. ").repeated(400) + "\nline two";
// "Zoë Müller" is 12 bytes in UTF-8, and its first 10 end exactly after "Müll". The third name is
// nine letters and a two-byte é, 11 bytes in all; a cut at 10 would split the é, so only the nine
// letters stay. The tests walk the table and this list side by side, so the order here is the
// record order.
const std::vector<Row> rows = {
    {"Ann", "Ann", 12.5, 0, true, QDate(2026, 1, 31), "short memo"},
    {QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Zoë Müll"), -3.25, 13, false, QDate(), longMemo},
    {QString::fromUtf8("aaaaaaaaaé"), "aaaaaaaaa", 0, 7, true, QDate(1999, 12, 31), ""},
    {"", "", -1234567.89, 1, false, QDate(2049, 2, 28), QString::fromUtf8("日本語のメモ")},
};

// Writes the same rows for both directions of the check: once they are read back through a new
// Session, once by a Python library that shares no code with ours.
class Interchange : public ::testing::Test {
protected:
    void writeRows(const QString& path)
    {
        Session::create(path, everyType());
        // The session is local, so it is gone before the caller opens the file again. What the
        // tests then read comes from the file and not from a table still in memory.
        Session session({dir.path()});
        Table& table = session.open(path);
        for (const Row& row : rows)
            table.appendValues({{"name", row.name}, {"amount", row.amount}, {"mo", row.month},
                                {"ok", row.ok}, {"day", row.day}, {"comment", row.comment}});
    }

    test::TempDir dir;
};

TEST_F(Interchange, EveryFieldTypeSurvivesReopening)
{
    writeRows(dir.file("values.dbf"));
    Session session({dir.path()});
    // A bare name is looked up in the directories given to the Session, and the table opens on its
    // first row, so the loop needs no call of first().
    Table& table = session.open("values");
    ASSERT_EQ(table.count(), int(rows.size()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(table.trimmed("name"), row.storedName);
        EXPECT_DOUBLE_EQ(table.number("amount"), row.amount);
        EXPECT_EQ(table.integer("mo"), row.month);
        EXPECT_EQ(table.logical("ok"), row.ok);
        EXPECT_EQ(table.date("day"), row.day);
        EXPECT_EQ(table.text("comment"), row.comment);
        // The type is checked for every row, also the one without a date: value() hands out an
        // invalid QDate there, not an empty variant.
        EXPECT_EQ(table.value("amount").typeId(), QMetaType::Double);
        EXPECT_EQ(table.value("day").typeId(), QMetaType::QDate);
        table.next();
    }
    // After one next() per row the table must be at its end, so no extra row was written.
    EXPECT_TRUE(table.eof());
}

TEST_F(Interchange, AnIndependentReaderReadsOurFileWithItsMemos)
{
    writeRows(dir.file("values.dbf"));
    // The script prints the header data and all rows as one JSON object. Strict decoding makes it
    // fail on a name cut inside a character, and dates are turned into ISO text because JSON has
    // no date type.
    const auto run = test::runPython(R"(
import sys, json, dbfread
table = dbfread.DBF(sys.argv[1], encoding='utf-8', char_decode_errors='strict')
print(json.dumps({'version': table.header.dbversion, 'driver': table.header.language_driver,
                  'updated': table.date.isoformat(),
                  'rows': [{k: (v.isoformat() if hasattr(v, 'isoformat') else v) for k, v in r.items()}
                           for r in table]}))
)",
                                     {dir.file("values.dbf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject read = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // 0x83 is the version byte of a dBase III table with a memo file. The driver byte stays 0
    // because that header has no value for UTF-8.
    EXPECT_EQ(read["version"].toInt(), 0x83);
    EXPECT_EQ(read["driver"].toInt(), 0);
    EXPECT_EQ(read["updated"].toString(), QDate::currentDate().toString(Qt::ISODate));
    const QJsonArray readRows = read["rows"].toArray();
    ASSERT_EQ(readRows.size(), qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QJsonObject r = readRows[qsizetype(i)].toObject();
        SCOPED_TRACE(rows[i].name.toStdString());
        // The schema names its fields in lower case, while the file holds the names in upper case,
        // and the reader passes them on as they are stored.
        EXPECT_EQ(r["NAME"].toString(), rows[i].storedName);
        EXPECT_DOUBLE_EQ(r["AMOUNT"].toDouble(), rows[i].amount);
        EXPECT_EQ(r["MO"].toInt(), rows[i].month);
        EXPECT_EQ(r["OK"].toBool(), rows[i].ok);
        // The reader gives None for a blank date, which arrives as JSON null and has to match the
        // invalid QDate of the row.
        EXPECT_EQ(r["DAY"].isNull() ? QDate() : QDate::fromString(r["DAY"].toString(), Qt::ISODate), rows[i].day);
        // An empty memo may come as null or as an empty string. Both pass, since a null QString
        // equals an empty one.
        EXPECT_EQ(r["COMMENT"].isNull() ? QString() : r["COMMENT"].toString(), rows[i].comment);
    }
}

TEST_F(Interchange, WeReadATableAnotherProgramWrote)
{
    // The other program writes Windows-1252 and says so in the header.
    const auto run = test::runPython(R"(
import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'calname C(30); mo N(2,0); c_checked L; da1 C(40); note M; since D',
              dbf_type='db3', codepage='cp1252')
t.open(mode=dbf.READ_WRITE)
t.append(('Zoë', 3, True, 'Birthday € party', 'long ' * 300, datetime.date(2024, 2, 29)))
t.append(('Ann', 12, False, '', '', None))
t.append(('Gone', 1, False, '', 'deleted', None))
dbf.delete(t[2])
t.close()
)",
                                     {dir.file("cdata.dbf")});
    // Checked first, with the script's error output: if the Python side failed, the checks below
    // would only report a file that is absent or half written.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    Session session({dir.path()});
    // The name is given in upper case although the file is cdata.dbf, so the lookup must not
    // depend on case.
    Table& table = session.open("CDATA");
    EXPECT_TRUE(table.damage().isEmpty());
    // recCount() counts records in the file, including the one marked deleted; count() counts only
    // the rows a walk would visit.
    EXPECT_EQ(table.recCount(), 3);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.trimmed("calname"), QString::fromUtf8("Zoë"));
    EXPECT_EQ(table.integer("mo"), 3);
    EXPECT_TRUE(table.logical("c_checked"));
    EXPECT_EQ(table.trimmed("da1"), QString::fromUtf8("Birthday € party"));
    // The memo is 1500 characters long and so spans several blocks of 512 bytes. Both sides are
    // trimmed, so the blank at its end is not part of the check.
    EXPECT_EQ(table.text("note").trimmed(), QString("long ").repeated(300).trimmed());
    EXPECT_EQ(table.date("since"), QDate(2024, 2, 29));
    table.next();
    EXPECT_EQ(table.trimmed("calname"), "Ann");
    EXPECT_FALSE(table.date("since").isValid());
    // This step passes over the third record, which is deleted, and so reaches the end.
    table.next();
    EXPECT_TRUE(table.eof());

    // A row written into that file keeps the file's code page.
    table.appendValues({{"calname", QString::fromUtf8("Renée")}});
    // Closed before the script runs, so that the other reader finds a finished file.
    session.closeAll();
    const auto back = test::runPython(R"(
import sys, dbfread
print([r['CALNAME'] for r in dbfread.DBF(sys.argv[1])][-1])
)",
                                      {dir.file("cdata.dbf")});
    // The reader is given no encoding here and takes the one named in the header. The é comes out
    // right only if the new row was stored as the single byte of Windows-1252; two UTF-8 bytes
    // would show as two other characters.
    EXPECT_EQ(back.out.trimmed(), QString::fromUtf8("Renée")) << back.err.toStdString();
}

// Tables of the FoxPro family, as an earlier edition may have left them.
class OtherFamilies : public ::testing::Test {
protected:
    // Writes cdata.dbf with python3-dbf as `kind` ('vfp' or 'fp'): three
    // rows, the last one deleted.
    void writeCdata(const QString& kind)
    {
        // The kind goes in as an argument, so both families get the same rows. The first memo is
        // 18 characters repeated 80 times, 1440 bytes in this code page, where the euro sign is
        // one byte.
        const auto run = test::runPython(R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'name C(30); mo N(2,0); da1 M; c_checked L', dbf_type=sys.argv[2], codepage='cp1252')
t.open(mode=dbf.READ_WRITE)
t.append(('Zoë Müller', 3, 'Birthday € party. ' * 80, True))
t.append(('Ann', 12, '', False))
t.append(('Gone', 1, 'deleted', False))
dbf.delete(t[2])
t.close()
)",
                                         {dir.file("cdata.dbf"), kind});
        // An ASSERT macro returns from the function it stands in, so this helper has to return
        // void.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    QByteArray bytesOf(const QString& name)
    {
        QFile file(dir.file(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    test::TempDir dir;
};

TEST_F(OtherFamilies, FoxProTablesReadValueForValueWithTheirMemos)
{
    // Both kinds use the same directory and file names. The second round therefore depends on the
    // removals at the end of the first.
    for (const char* kind : {"vfp", "fp"}) {
        SCOPED_TRACE(kind);
        writeCdata(kind);
        Session session({dir.path()});
        Table& table = session.open("cdata");
        EXPECT_TRUE(table.damage().isEmpty());
        EXPECT_EQ(table.schema().fields.size(), 4u);
        EXPECT_EQ(table.recCount(), 3);
        EXPECT_EQ(table.count(), 2);
        EXPECT_EQ(table.trimmed("name"), QString::fromUtf8("Zoë Müller"));
        EXPECT_EQ(table.integer("mo"), 3);
        // Compared untrimmed: the blank that ends the memo must be there, and nothing after it.
        EXPECT_EQ(table.text("da1"), QString::fromUtf8("Birthday € party. ").repeated(80));
        EXPECT_TRUE(table.logical("c_checked"));
        table.next();
        EXPECT_EQ(table.trimmed("name"), "Ann");
        EXPECT_EQ(table.integer("mo"), 12);
        EXPECT_EQ(table.text("da1"), "");
        EXPECT_FALSE(table.logical("c_checked"));

        // Filters and tags work as on our own tables.
        table.setFilter([](const Table& t) { return t.integer("mo") > 5; });
        // Only Ann's 12 passes. The filter works on top of the deletion mark, so the deleted row
        // stays out whatever its value.
        EXPECT_EQ(table.count(), 1);
        table.clearFilter();
        // The tag is set on the open table and kept in cdata.tags beside it, so the foreign file
        // itself needs no change for an order.
        table.setTags({{"name", "name"}});
        table.setOrder("name");
        // The start of the key is enough to find "Zoë Müller". The call of first() afterwards
        // lands on Ann, the second record, which shows that the order is in use.
        ASSERT_TRUE(table.seek("Zo"));
        EXPECT_EQ(table.integer("mo"), 3);
        table.first();
        EXPECT_EQ(table.trimmed("name"), "Ann");

        // The maintenance import copies its rows into one of ours.
        Schema ours;
        ours.fields = {{"name", FieldType::Text, 30}, {"mo", FieldType::Number, 2}, {"da1", FieldType::Memo, 10},
                       {"c_checked", FieldType::Logical, 1}};
        Session::create(dir.file("ours.dbf"), ours);
        Table& copy = session.open("ours");
        // The source is given by its path while the same file is open in this session. Texts
        // change from Windows-1252 to UTF-8 on the way, and memos are written into the memo file
        // of the copy.
        copy.appendFrom(dir.file("cdata.dbf"));
        // The deleted row does not arrive as a visible one.
        ASSERT_EQ(copy.count(), 2);
        copy.first();
        EXPECT_EQ(copy.trimmed("name"), QString::fromUtf8("Zoë Müller"));
        EXPECT_EQ(copy.text("da1"), QString::fromUtf8("Birthday € party. ").repeated(80));
        EXPECT_TRUE(copy.logical("c_checked"));
        // Everything is closed before files are removed. Without the removals the next round would
        // meet the old copy when it creates ours.dbf and the old tag file when it opens cdata.
        session.closeAll();
        Session::remove(dir.file("ours.dbf"));
        QFile::remove(dir.file("cdata.tags"));
    }
}

TEST_F(OtherFamilies, EveryWriteToAnotherProgramsTableIsRefused)
{
    writeCdata("vfp");
    // Taken before any table is opened, and of both files, since a memo could be changed without
    // touching the table.
    const QByteArray before = bytesOf("cdata.dbf") + bytesOf("cdata.fpt");
    // One entry for each way to change a table. Record 3 is the deleted one, so recall is tried
    // where there is a mark to take away. The last entry names the table as its own source.
    const std::pair<const char*, std::function<void(Table&)>> writes[] = {
        {"replace", [](Table& t) { t.replace("name", "Bob"); }},
        {"replace memo", [](Table& t) { t.replace("da1", "new text"); }},
        {"append", [](Table& t) { t.append(); }},
        {"append values", [](Table& t) { t.appendValues({{"name", "Bob"}}); }},
        {"delete", [](Table& t) { t.markDeleted(); }},
        {"recall", [](Table& t) { t.go(3); t.recall(); }},
        {"pack", [](Table& t) { t.pack(); }},
        {"zap", [](Table& t) { t.zap(); }},
        {"append from itself", [](Table& t) { t.appendFrom(t.path()); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        Session session({dir.path()});
        // Each write gets its own session, so one refusal cannot influence the next. Exclusive use
        // rules out that pack or zap fails for want of it instead of for the reason under test.
        Table& table = session.open("cdata", {}, OpenMode::Exclusive);
        try {
            write(table);
            // Reached only when the write returned normally. The message is compared in full
            // because other failures throw a TableError too.
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            EXPECT_EQ(QString::fromStdString(error.what()),
                      dir.file("cdata.dbf") + " is a table of another program and can only be read");
        }
    }
    // The sessions are gone by now, so this also covers anything that closing a table might have
    // written.
    EXPECT_EQ(bytesOf("cdata.dbf") + bytesOf("cdata.fpt"), before);
}

TEST_F(OtherFamilies, BinaryNumbersDateTimesAndHiddenFieldsAreRead)
{
    // The first four fields are stored in binary instead of as text. The nullable memo makes the
    // library add a hidden field to the record, which our reader has to step over without listing
    // it.
    const auto run = test::runPython(R"(
import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'i I; b B; y Y; t T; f F(8,2); d D; note M null', dbf_type='vfp')
t.open(mode=dbf.READ_WRITE)
t.append((-7, 2.5, 12.25, datetime.datetime(2024, 2, 29, 13, 45, 10), 3.25, datetime.date(2020, 1, 2), 'hi'))
t.append((40000, -0.125, -3, None, 0, None, None))
t.close()
)",
                                     {dir.file("kinds.dbf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    Session session({dir.path()});
    Table& table = session.open("kinds");
    QStringList names;
    for (const Field& field : table.schema().fields)
        names << field.name;
    EXPECT_EQ(names, QStringList({"i", "b", "y", "t", "f", "d", "note"}));  // no _nullflags
    // The date and time value is compared as a QDate, so only its day is checked, not its time.
    struct Expected {
        double i, b, y, f;
        QDate t, d;
        QString note;
    };
    // The second row holds a number beyond 16 bits, a negative fraction and missing values. A
    // missing date is read as an invalid one, a missing memo as an empty text.
    const Expected rows[] = {
        {-7, 2.5, 12.25, 3.25, QDate(2024, 2, 29), QDate(2020, 1, 2), "hi"},
        {40000, -0.125, -3, 0, QDate(), QDate(), ""},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.i);
        EXPECT_DOUBLE_EQ(table.number("i"), row.i);
        EXPECT_DOUBLE_EQ(table.number("b"), row.b);
        EXPECT_DOUBLE_EQ(table.number("y"), row.y);
        EXPECT_DOUBLE_EQ(table.number("f"), row.f);
        EXPECT_EQ(table.date("t"), row.t);
        EXPECT_EQ(table.date("d"), row.d);
        EXPECT_EQ(table.text("note"), row.note);
        table.next();
    }
    EXPECT_TRUE(table.eof());
}

TEST_F(OtherFamilies, DbaseFourTablesReadTheirLengthHeadedMemos)
{
    // One of our tables turned into dBase IV's form: its version byte and a
    // memo file whose text is headed by FF FF 08 00 and its length.
    Schema schema;
    schema.fields = {{"name", FieldType::Text, 10}, {"note", FieldType::Memo, 10}};
    Session::create(dir.file("old.dbf"), schema);
    {
        // The scope ends the session before the files are changed by hand below.
        Session session({dir.path()});
        session.open("old").appendValues({{"name", "Ann"}, {"note", "x"}});
    }
    QFile table(dir.file("old.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    // Opened for reading and writing, the file is not truncated: this replaces its first byte and
    // leaves the rest of the header and the record as they were.
    table.write("\x8B", 1);
    table.close();
    // The byte 1A ends a memo in the older format. A reader that looks for it would stop after "IV
    // "; one that goes by the length gets the whole text.
    const QByteArray text = "a text of dBase IV \x1A with the end mark inside";
    // The first 1024 bytes are the memo file's header block. The text follows at byte 1024, which
    // is block 1, where the record's block number must point.
    QByteArray memo(1024, '\0');
    qToLittleEndian<quint32>(3, memo.data());
    qToLittleEndian<quint16>(1024, memo.data() + 20);  // its blocks are 1024 bytes
    memo += QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(4, '\0') + text;
    // The length counts the 8 bytes of the heading as well: 45 bytes of text give 53. It stands
    // after the four marker bytes, hence at 1024 + 4.
    qToLittleEndian<quint32>(quint32(8 + text.size()), memo.data() + 1024 + 4);
    QFile memoFile(dir.file("old.dbt"));
    ASSERT_TRUE(memoFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    memoFile.write(memo);
    memoFile.close();

    Session session({dir.path()});
    Table& old = session.open("old");
    EXPECT_EQ(old.trimmed("name"), "Ann");
    EXPECT_EQ(old.text("note"), QString::fromLatin1(text));
    // Such a table can be read but not written, like those of the FoxPro family.
    EXPECT_THROW(old.replace("name", "Bob"), TableError);
}

// What GDAL's ogrinfo lists of a table: the encoding it read the table in
// ("SOURCE_ENCODING=..."), then the rows.
QString gdalListing(const QString& path)
{
    QProcess ogrinfo;
    // The table is opened read-only, and all rows of all layers are listed. The encoding shows up
    // only because the metadata domain SHAPEFILE is asked for.
    ogrinfo.start("ogrinfo", {"-ro", "-al", "-q", "-mdd", "SHAPEFILE", path});
    // A tool that is not installed counts as a failure, not as a skipped test.
    if (!ogrinfo.waitForStarted()) {
        ADD_FAILURE() << "ogrinfo (gdal-bin, scripts/install-deps) cannot be run";
        return {};
    }
    ogrinfo.waitForFinished(30'000);
    EXPECT_EQ(ogrinfo.exitCode(), 0) << ogrinfo.readAllStandardError().toStdString();
    return QString::fromUtf8(ogrinfo.readAllStandardOutput());
}

// Our tables hold UTF-8, which a dBase header cannot name: the mark beside
// each table tells other readers, and the mark stays with the table.
TEST(CodePageMark, GdalReadsAnAccentedTextByTheMarkThatStaysWithTheTable)
{
    test::TempDir dir;
    const QString path = dir.file("holidays.dbf");
    const QString mark = dir.file("holidays.cpg");
    Session::create(path, {"holidays", {{"hdesc", FieldType::Text, 40}, {"note", FieldType::Memo, 10}}, {}});
    {
        Session session({dir.path()});
        Table& t = session.open("holidays");
        t.appendValues({{"hdesc", QString::fromUtf8("Fête de la Musique à Zürich")}});
        t.appendValues({{"hdesc", "gone"}});
        // An appended row becomes the current one, so this marks "gone". The pack that follows has
        // a row to drop and must rewrite the table, which is when the mark could get lost.
        t.markDeleted();
        t.pack();
    }
    QFile markFile(mark);
    ASSERT_TRUE(markFile.open(QIODevice::ReadOnly)) << "packed, the table keeps its mark";
    // The whole content is compared: the name alone, with no line end.
    EXPECT_EQ(markFile.readAll(), "UTF-8");
    markFile.close();

    const QString accented = QString::fromUtf8("HDESC (String) = Fête de la Musique à Zürich");
    const QString shown = gdalListing(path);
    EXPECT_TRUE(shown.contains("SOURCE_ENCODING=UTF-8")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(accented)) << shown.toStdString();
    // The pack has really removed the row, so the listing comes from the rewritten file.
    EXPECT_FALSE(shown.contains("gone"));

    // Without it GDAL cannot tell the text is UTF-8 and passes the bytes on unnamed.
    ASSERT_TRUE(QFile::remove(mark));
    EXPECT_FALSE(gdalListing(path).contains("SOURCE_ENCODING=UTF-8"));

    // A table of ours without a mark gets one when packed; removing a
    // table removes its mark.
    {
        Session session({dir.path()});
        session.open("holidays").pack();
    }
    EXPECT_TRUE(QFile::exists(mark));
    Session::remove(path);
    EXPECT_FALSE(QFile::exists(mark));
}

// Another program's table says in its mark which code page its bytes are in.
TEST(CodePageMark, AMarkNamingACodePageIsReadInIt)
{
    test::TempDir dir;
    const QString path = dir.file("old.dbf");
    Session::create(path, {"old", {{"hdesc", FieldType::Text, 20}}, {}});
    {
        Session session({dir.path()});
        // The word only reserves 11 bytes in the record that can be found again below.
        session.open("old").appendValues({{"hdesc", "placeholder"}});
    }
    // The text as a DOS program stores it: code page 850, where 0x88 is "ê"
    // (and no UTF-8, nor the Windows code page the engine falls back to).
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int at = bytes.indexOf("placeholder");
    // The replacement is exactly as long, four bytes of text and seven blanks, so neither the
    // record length nor anything behind it moves.
    bytes.replace(at, 11, QByteArray("F\x88te       ", 11));
    file.seek(0);
    file.write(bytes);
    file.close();
    // Three ways of writing the same code page: with a word in front, as a bare number with a line
    // end, and with a prefix. The engine has to find 850 in each.
    for (const char* text : {"OEM 850", "850\n", "cp850"}) {
        SCOPED_TRACE(text);
        QFile markFile(dir.file("old.cpg"));
        ASSERT_TRUE(markFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        markFile.write(text);
        markFile.close();
        // A new session in each round opens the table afresh, after the mark has been replaced.
        Session session({dir.path()});
        EXPECT_EQ(session.open("old").trimmed("hdesc"), QString::fromUtf8("Fête"));
    }
}

}  // namespace
}  // namespace orl::tables

namespace orl::tables {
namespace {

// Gives an empty array when the file cannot be opened, so a comparison with expected bytes fails
// instead of stopping the test.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A table as GDAL writes one from a list of names, in the encoding named;
// its mark names that encoding.
QString gdalTable(const test::TempDir& dir, const QByteArray& encoding, const QStringList& names)
{
    QFile csv(dir.file("names.csv"));
    EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("name,n\n");  // GDAL takes no file of one column for a list
    for (const QString& name : names)
        csv.write(name.toUtf8() + ",1\n");
    csv.close();
    QProcess ogr2ogr;
    // The output is a directory, and the table in it is named after the CSV file, which is why
    // names.dbf is the path returned.
    ogr2ogr.start("ogr2ogr", {"-f", "ESRI Shapefile", "-lco", "ENCODING=" + QString::fromLatin1(encoding),
                              dir.file("gdal"), csv.fileName()});
    if (!ogr2ogr.waitForStarted()) {
        ADD_FAILURE() << "ogr2ogr (gdal-bin, scripts/install-deps) cannot be run";
        return {};
    }
    ogr2ogr.waitForFinished(30'000);
    EXPECT_EQ(ogr2ogr.exitCode(), 0) << ogr2ogr.readAllStandardError().toStdString();
    // The tests that use this table rely on the mark, so it is checked here that GDAL wrote it.
    EXPECT_EQ(fileBytes(dir.file("gdal/names.cpg")).trimmed(), encoding);
    return dir.file("gdal/names.dbf");
}

// Rows written into another program's table go in the table's own code
// page, so the file holds one encoding and GDAL reads every row back.
TEST(ForeignCodePage, NewRowsAreWrittenInTheTablesCodePage)
{
    const struct {
        QByteArray encoding;
        QString written;
        // In the first case the literal is split before its last letter: e is a hexadecimal digit
        // and would otherwise be read as part of the escape.
        QByteArray bytes;  // the written text as the file must hold it
    } cases[] = {
        {"ISO-8859-1", QString::fromUtf8("Crème brûlée"), "Cr\xE8me br\xFBl\xE9" "e"},
        {"CP1252", QString::fromUtf8("Euro € – ok"), "Euro \x80 \x96 ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding.toStdString());
        // A new directory for each case, so ogr2ogr never meets the output of the case before.
        test::TempDir dir;
        const QString path = gdalTable(dir, c.encoding, {QString::fromUtf8("Café")});
        ASSERT_FALSE(path.isEmpty());
        {
            Session session({dir.file("gdal")});
            Table& names = session.open("names");
            names.first();
            // GDAL's own row has to be read correctly first; only then does the new row show that
            // writing uses the same encoding.
            EXPECT_EQ(names.trimmed("name"), QString::fromUtf8("Café"));
            names.appendValues({{"name", c.written}});
        }
        // Looks at the raw bytes, because our own reader could hide a wrong encoding by making the
        // same mistake twice. In CP1252 the euro sign is the single byte 80, in UTF-8 it would be
        // three.
        EXPECT_TRUE(fileBytes(path).contains(c.bytes));
        const QString shown = gdalListing(path);
        EXPECT_TRUE(shown.contains(QString::fromUtf8("name (String) = Café"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains("name (String) = " + c.written)) << shown.toStdString();
    }
}

// A text the table's code page cannot hold is refused, naming the table
// and the field, and the file is left as it was.
TEST(ForeignCodePage, ATextTheCodePageCannotHoldIsRefusedAndNothingIsWritten)
{
    test::TempDir dir;
    const QString path = gdalTable(dir, "CP1252", {"Euro"});
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = fileBytes(path);
    Session session({dir.file("gdal")});
    Table& names = session.open("names");
    names.first();
    // The code page has the euro sign but not the two characters after it. The whole text must be
    // refused, not stored with those two replaced, although the codec alone puts a question mark
    // for them.
    const QString refused = QString::fromUtf8("Euro € 日本");
    // Changing a row and adding one are both tried, on the same open table.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { names.replace("name", refused); }, [&] { names.appendValues({{"name", refused}}); }}) {
        try {
            write();
            ADD_FAILURE() << "the text was taken";
        } catch (const TableError& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains("field name")) << message.toStdString();
        }
    }
    EXPECT_EQ(names.count(), 1);
    // Compared while the table is still open: the refusal has to come before any byte reaches the
    // file, and the failed append must not leave an empty record.
    EXPECT_EQ(fileBytes(path), before);
}

}  // namespace
}  // namespace orl::tables
