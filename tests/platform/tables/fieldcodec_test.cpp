// Each field type's codec on its own, without files.
#include "platform/tables/fieldcodec.h"
#include "platform/tables/table.h"
#include "platform/tables/textcodec.h"

#include <gtest/gtest.h>

namespace orl::tables::codec {
namespace {

// A default-constructed codec reads and writes UTF-8, so the widths in the text tests count bytes,
// not characters.
const TextCodec utf8;

TEST(TextField, PadsAndCutsAtACharacterBoundary)
{
    // Each case gives the value, the field width in bytes and the exact bytes expected. A short
    // value is filled with blanks on the right, a long one is cut without an error.
    const std::tuple<QString, int, QByteArray> cases[] = {
        {"Ann", 6, "Ann   "},
        {"", 3, "   "},
        {"exactly", 7, "exactly"},
        {"too long", 3, "too"},
        // é is two bytes: a cut inside it drops the whole character.
        {QString::fromUtf8("caf\xc3\xa9"), 4, "caf "},
        {QString::fromUtf8("caf\xc3\xa9"), 5, "caf\xc3\xa9"},
        // A four-byte character (surrogate pair in QString).
        {QString::fromUtf8("a\xf0\x9f\x93\xb7"), 4, "a   "},
    };
    for (const auto& [value, width, stored] : cases) {
        SCOPED_TRACE(value.toStdString());
        const QByteArray bytes = encodeText(value, width, utf8);
        EXPECT_EQ(bytes, stored);
        // The decoded text still carries its padding, so both sides are trimmed. It is compared
        // with the stored bytes, not with the value, because what was cut off cannot come back.
        EXPECT_EQ(decodeText(bytes.constData(), width, utf8).trimmed(), QString::fromUtf8(stored).trimmed());
    }
}

TEST(TextField, ReadsNulPaddingAsBlanks)
{
    // The width of 6 is passed along because the NULs would end a C string. Each of them becomes
    // one blank, so the result keeps its full length.
    EXPECT_EQ(decodeText("Ann\0\0\0", 6, utf8), "Ann   ");
}

TEST(NumberField, RightAlignedWithItsDecimals)
{
    const Field money{"price", FieldType::Number, 8, 2};
    const Field month{"mo", FieldType::Number, 2, 0};
    // The width includes sign and point: -1.50 takes five of the eight places and gets three
    // blanks in front, 12345.68 fills all eight. Values are rounded to the field's decimals, so
    // 2.6 becomes 3, and -0.001 becomes a zero without a sign.
    const std::tuple<Field, double, QByteArray> cases[] = {
        {money, -1.5, "   -1.50"},
        {money, 12345.678, "12345.68"},
        {money, -0.001, "    0.00"},
        {month, 7, " 7"},
        {month, 13, "13"},
        {month, 2.6, " 3"},
    };
    for (const auto& [field, value, stored] : cases) {
        SCOPED_TRACE(stored.toStdString());
        const QByteArray bytes = encodeNumber(value, field, "test");
        EXPECT_EQ(bytes, stored);
        EXPECT_DOUBLE_EQ(decodeNumber(bytes.constData(), field.width), QString::fromLatin1(stored).toDouble());
    }
}

TEST(NumberField, RefusesWhatDoesNotFitInsteadOfStoringStars)
{
    const Field month{"mo", FieldType::Number, 2, 0};
    // Two places hold 99 at most, and the minus sign takes one of them, so -10 is refused as well
    // as 100.
    EXPECT_THROW(encodeNumber(100, month, "test"), TableError);
    EXPECT_THROW(encodeNumber(-10, month, "test"), TableError);
    EXPECT_THROW(encodeNumber(std::nan(""), month, "test"), TableError);
    EXPECT_THROW(toNumber(QString("twelve"), month, "test"), TableError);
    EXPECT_EQ(toNumber(QString(" 12 "), month, "test"), 12);
    EXPECT_EQ(toNumber(QString(""), month, "test"), 0);
}

TEST(NumberField, ReadsBlankAndOverflowMarksAsZero)
{
    EXPECT_EQ(decodeNumber("    ", 4), 0);
    EXPECT_EQ(decodeNumber("****", 4), 0);
    // A decimal comma is read like a point.
    EXPECT_EQ(decodeNumber(" 1,5", 4), 1.5);
}

TEST(LogicalField, ReadsEveryMarkOtherWritersUse)
{
    for (char yes : {'T', 't', 'Y', 'y'})
        EXPECT_TRUE(decodeLogical(yes)) << yes;
    // A question mark and a blank both read as false, so a reader cannot tell an unset value from
    // a stored F.
    for (char no : {'F', 'f', 'N', 'n', '?', ' '})
        EXPECT_FALSE(decodeLogical(no)) << no;
    EXPECT_EQ(encodeLogical(true), "T");
    EXPECT_EQ(encodeLogical(false), "F");
    EXPECT_TRUE(toLogical(QString("T")));
    EXPECT_FALSE(toLogical(QString("F")));
}

TEST(DateField, YearMonthDayOrBlank)
{
    EXPECT_EQ(encodeDate(QDate(2024, 2, 29)), "20240229");
    EXPECT_EQ(encodeDate(QDate()), "        ");
    EXPECT_EQ(decodeDate("20240229"), QDate(2024, 2, 29));
    // A day that does not exist, such as 29 February 2023, gives an invalid date just as blanks
    // do. Reading stored bytes does not throw; only toDate, which takes text, does so below.
    for (const char* none : {"        ", "00000000", "20230229", "garbage!"})
        EXPECT_FALSE(decodeDate(none).isValid()) << none;
    const Field day{"day", FieldType::Date, 8};
    // Text dates are month first, and the two-digit year 49 falls in 2049.
    EXPECT_EQ(toDate(QString("01/02/49"), day, "test"), QDate(2049, 1, 2));
    EXPECT_FALSE(toDate(QString(""), day, "test").isValid());
    EXPECT_THROW(toDate(QString("someday"), day, "test"), TableError);
}

TEST(MemoField, BlockNumberAsRightAlignedText)
{
    // Block 0 stands for "no memo": it is written as blanks, and blanks are read as 0.
    EXPECT_EQ(encodeMemoBlock(0, 10), "          ");
    EXPECT_EQ(encodeMemoBlock(42, 10), "        42");
    EXPECT_EQ(decodeMemoBlock("        42", 10), 42u);
    EXPECT_EQ(decodeMemoBlock("          ", 10), 0u);
}

TEST(CodePages, OlderFilesAreReadInTheirCodePage)
{
    const std::tuple<std::uint8_t, QByteArray, QString> cases[] = {
        {0x03, "Zo\xeb", QString::fromUtf8("Zoë")},
        {0x57, "\x80", QString::fromUtf8("€")},
        {0x01, "\x81", QString::fromUtf8("ü")},
        {0x02, "\x9b", QString::fromUtf8("ø")},
        {0xC8, "\x8a", QString::fromUtf8("Š")},
        {0xC9, "\xc0", QString::fromUtf8("А")},
        // Our own files: UTF-8; bytes that are no UTF-8 are read as Windows-1252.
        {0x00, "Zo\xc3\xab", QString::fromUtf8("Zoë")},
        {0x00, "Zo\xeb", QString::fromUtf8("Zoë")},
    };
    for (const auto& [driver, bytes, text] : cases) {
        SCOPED_TRACE(int(driver));
        const TextCodec codec = TextCodec::forLanguageDriver(driver);
        EXPECT_EQ(codec.decode(bytes), text);
        // The last case cannot go both ways: its byte EB is read through the fallback, but
        // encoding the text gives the UTF-8 bytes C3 AB. The condition leaves out just that case.
        if (driver != 0x00 || bytes == text.toUtf8())
            EXPECT_EQ(codec.encode(text), bytes);
    }
    EXPECT_EQ(TextCodec::forCodePage(1252).encode(QString::fromUtf8("日")), "?");
}

}  // namespace
}  // namespace orl::tables::codec
