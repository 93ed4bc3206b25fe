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
    QByteArray good;  // header 32 + 4*32 + 1 = 161 bytes; records of 26 bytes
};

struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char* says;
};

TEST_F(Damage, EachDamageIsNamedExactly)
{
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

TEST_F(Damage, AMissingMemoFileIsNamed)
{
    QFile::remove(dir.file("cdata.dbt"));
    const QString error = openError();
    EXPECT_TRUE(error.contains(dir.file("cdata.dbt"))) << error.toStdString();
    EXPECT_TRUE(error.contains("missing"));
}

TEST_F(Damage, RandomHeaderDamageNeverCrashes)
{
    QRandomGenerator random(20261221);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        for (int flips = 1 + int(random.bounded(3)); flips > 0; --flips)
            bytes[int(random.bounded(161))] = char(random.bounded(256));
        writeFile(bytes);
        try {
            Session session({dir.path()});
            Table& table = session.open("cdata");
            table.forEach([](Table& t) {
                for (const Field& field : t.schema().fields)
                    t.value(field.name);
            });
        } catch (const TableError& error) {
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(dir.path()));
        }
    }
}

}  // namespace
}  // namespace orl::tables
