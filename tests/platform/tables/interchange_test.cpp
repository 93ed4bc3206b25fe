// Every field type written, reopened and read back; our files read by an
// independent dBase reader, and other programs' files read by us.
#include "platform/tables/session.h"
#include "python.h"
#include "support/tempdir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace orl::tables {
namespace {

Schema everyType()
{
    Schema schema;
    schema.fields = {{"name", FieldType::Text, 10},      {"amount", FieldType::Number, 11, 2},
                     {"mo", FieldType::Number, 2},       {"ok", FieldType::Logical, 1},
                     {"day", FieldType::Date, 8},        {"comment", FieldType::Memo, 10}};
    return schema;
}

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
const std::vector<Row> rows = {
    {"Ann", "Ann", 12.5, 0, true, QDate(2026, 1, 31), "short memo"},
    {QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Zoë Müll"), -3.25, 13, false, QDate(), longMemo},
    {QString::fromUtf8("aaaaaaaaaé"), "aaaaaaaaa", 0, 7, true, QDate(1999, 12, 31), ""},
    {"", "", -1234567.89, 1, false, QDate(2049, 2, 28), QString::fromUtf8("日本語のメモ")},
};

class Interchange : public ::testing::Test {
protected:
    void writeRows(const QString& path)
    {
        Session::create(path, everyType());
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
        EXPECT_EQ(table.value("amount").typeId(), QMetaType::Double);
        EXPECT_EQ(table.value("day").typeId(), QMetaType::QDate);
        table.next();
    }
    EXPECT_TRUE(table.eof());
}

TEST_F(Interchange, AnIndependentReaderReadsOurFileWithItsMemos)
{
    writeRows(dir.file("values.dbf"));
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
    EXPECT_EQ(read["version"].toInt(), 0x83);
    EXPECT_EQ(read["driver"].toInt(), 0);
    EXPECT_EQ(read["updated"].toString(), QDate::currentDate().toString(Qt::ISODate));
    const QJsonArray readRows = read["rows"].toArray();
    ASSERT_EQ(readRows.size(), qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QJsonObject r = readRows[qsizetype(i)].toObject();
        SCOPED_TRACE(rows[i].name.toStdString());
        EXPECT_EQ(r["NAME"].toString(), rows[i].storedName);
        EXPECT_DOUBLE_EQ(r["AMOUNT"].toDouble(), rows[i].amount);
        EXPECT_EQ(r["MO"].toInt(), rows[i].month);
        EXPECT_EQ(r["OK"].toBool(), rows[i].ok);
        EXPECT_EQ(r["DAY"].isNull() ? QDate() : QDate::fromString(r["DAY"].toString(), Qt::ISODate), rows[i].day);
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
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    Session session({dir.path()});
    Table& table = session.open("CDATA");
    EXPECT_TRUE(table.damage().isEmpty());
    EXPECT_EQ(table.recCount(), 3);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.trimmed("calname"), QString::fromUtf8("Zoë"));
    EXPECT_EQ(table.integer("mo"), 3);
    EXPECT_TRUE(table.logical("c_checked"));
    EXPECT_EQ(table.trimmed("da1"), QString::fromUtf8("Birthday € party"));
    EXPECT_EQ(table.text("note").trimmed(), QString("long ").repeated(300).trimmed());
    EXPECT_EQ(table.date("since"), QDate(2024, 2, 29));
    table.next();
    EXPECT_EQ(table.trimmed("calname"), "Ann");
    EXPECT_FALSE(table.date("since").isValid());
    table.next();
    EXPECT_TRUE(table.eof());

    // A row written into that file keeps the file's code page.
    table.appendValues({{"calname", QString::fromUtf8("Renée")}});
    session.closeAll();
    const auto back = test::runPython(R"(
import sys, dbfread
print([r['CALNAME'] for r in dbfread.DBF(sys.argv[1])][-1])
)",
                                      {dir.file("cdata.dbf")});
    EXPECT_EQ(back.out.trimmed(), QString::fromUtf8("Renée")) << back.err.toStdString();
}

}  // namespace
}  // namespace orl::tables
