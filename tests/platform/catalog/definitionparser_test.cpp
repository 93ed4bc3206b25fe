/*
 * Checks parseDefinition, which turns the text of a table definition into a schema and its initial
 * rows, or throws a CatalogError. One long example is parsed and compared field by field, tag by
 * tag and row by row, and a second test pins down how text is measured and kept. Faulty texts sit
 * in a list of cases that run through one parameterised test, each with a part of the message it
 * must produce.
 */
#include "platform/catalog/definition.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace orl::catalog;
using orl::tables::FieldType;

namespace {

// Both row forms appear here: the first row puts its values on one line, parted by bars, and the
// second spreads them over lines up to "end". The tests below depend on the order of the fields
// and rows, so an addition in the middle shifts the expected indexes.
const char* kExample = R"(# a comment
table sample          # trailing comment
field name      C 30
field count     N 5 2
field done      L
field day       D
field notes     M
field da1..da3  M
field co1txt..co2txt C 10
tag name name

row name = Ann | count = 12.5 | done = true | day = 2026-02-28
row
  name = Bob
  # a comment inside a row
  notes = first line
  + second line
  +third line
  da2 = #not a comment
  count =
end
)";

TEST(DefinitionParser, ReadsFieldsTagsAndBothRowForms)
{
    const TableDefinition def = parseDefinition(QString::fromUtf8(kExample), "sample.table");
    const auto& s = def.schema;
    EXPECT_EQ(s.name, "sample");

    // Fields are expected in the order they are declared, with a range expanded in place: da1..da3
    // becomes three Memo fields, and co1txt..co2txt counts the number in the middle of the name.
    // Types declared without a width still get one: 1 for Logical, 8 for Date and 10 for Memo.
    std::vector<std::tuple<QString, FieldType, int, int>> expected = {
        {"name", FieldType::Text, 30, 0},  {"count", FieldType::Number, 5, 2},
        {"done", FieldType::Logical, 1, 0}, {"day", FieldType::Date, 8, 0},
        {"notes", FieldType::Memo, 10, 0}, {"da1", FieldType::Memo, 10, 0},
        {"da2", FieldType::Memo, 10, 0},   {"da3", FieldType::Memo, 10, 0},
        {"co1txt", FieldType::Text, 10, 0}, {"co2txt", FieldType::Text, 10, 0},
    };
    // Asserted rather than expected, because the loop indexes both lists up to the expected size.
    ASSERT_EQ(s.fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, type, width, decimals] = expected[i];
        EXPECT_EQ(s.fields[i].name, name);
        EXPECT_EQ(s.fields[i].type, type) << name.toStdString();
        EXPECT_EQ(s.fields[i].width, width) << name.toStdString();
        EXPECT_EQ(s.fields[i].decimals, decimals) << name.toStdString();
    }
    ASSERT_EQ(s.tags.size(), 1u);
    EXPECT_EQ(s.tags[0].name, "name");
    EXPECT_EQ(s.tags[0].field, "name");

    ASSERT_EQ(def.rows.size(), 2u);
    const QVariantMap& ann = def.rows[0];
    EXPECT_EQ(ann.value("name"), QVariant(QString("Ann")));
    EXPECT_DOUBLE_EQ(ann.value("count").toDouble(), 12.5);
    EXPECT_EQ(ann.value("done"), QVariant(true));
    EXPECT_EQ(ann.value("day").toDate(), QDate(2026, 2, 28));

    const QVariantMap& bob = def.rows[1];
    // A leading plus continues the value above it. The plus and a following space are dropped and
    // the pieces are joined with line breaks, so "+ second line" and "+third line" come out alike.
    EXPECT_EQ(bob.value("notes").toString(), "first line\nsecond line\nthird line");
    // The trailing comment on the table line is dropped, but a # inside a row value belongs to the
    // value.
    EXPECT_EQ(bob.value("da2").toString(), "#not a comment");
    EXPECT_FALSE(bob.contains("count")) << "an empty value leaves the field blank";
}

TEST(DefinitionParser, TextIsMeasuredInBytesAndKeptLiterally)
{
    // The doubled backslashes are C++ escapes, so the parser sees single ones. It must not treat
    // them as escapes of its own, or \t in \themes would turn into a tab.
    const auto def = parseDefinition("table t\nfield p C 24\nrow p = images\\themes\\a.jpg\n", "t.table");
    EXPECT_EQ(def.rows[0].value("p").toString(), "images\\themes\\a.jpg");

    // Five characters, six bytes: does not fit a field of 5.
    EXPECT_THROW(parseDefinition("table t\nfield p C 5\nrow p = caf\xC3\xA9s\n", "t.table"), CatalogError);
}

struct BadDefinition {
    const char* what;
    const char* text;
    const char* messagePart;  // the message must say this, file and line included
};

// GoogleTest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const BadDefinition& c, std::ostream* os) { *os << c.what; }

class DefinitionParserErrors : public ::testing::TestWithParam<BadDefinition> {};

TEST_P(DefinitionParserErrors, NamesFileLineAndFault)
{
    const BadDefinition& c = GetParam();
    // EXPECT_THROW could only check the type, and the message matters here too. An exception of
    // another type is not caught and fails the test through GoogleTest.
    try {
        parseDefinition(QString::fromUtf8(c.text), "bad.table");
        FAIL() << c.what << ": accepted";
    } catch (const CatalogError& e) {
        EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
            << c.what << ": message was \"" << e.what() << "\"";
    }
}

// Limits are probed just past the edge where there is one: 255 for a text width, 21 for a number
// width, an 11-letter name. N 3 2 fails because two decimals and the point use up all three
// places. The twenty 200-byte fields add up to exactly 4000, so that case holds only if the record
// length counts more than the field widths, as dBASE does with its one-byte deletion mark. A row
// without "end" is reported at the line where it opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionParserErrors,
    ::testing::Values(
        BadDefinition{"no table line", "field a C 1\n", "bad.table:1: the \"table\" line must come first"},
        BadDefinition{"no fields", "table t\n", "no fields"},
        BadDefinition{"unknown keyword", "table t\nfeild a C 1\n", "bad.table:2: unknown line"},
        BadDefinition{"unknown type", "table t\nfield a X 1\n", "not a field type"},
        BadDefinition{"text without width", "table t\nfield a C\n", "needs a width"},
        BadDefinition{"text too wide", "table t\nfield a C 255\n", "1 to 254"},
        BadDefinition{"number too wide", "table t\nfield a N 21\n", "1 to 20"},
        BadDefinition{"no room for decimals", "table t\nfield a N 3 2\n", "no room for 2 decimals"},
        BadDefinition{"logical with a width", "table t\nfield a L 2\n", "must be 1 wide"},
        BadDefinition{"name too long", "table t\nfield abcdefghijk C 1\n", "longer than 10"},
        BadDefinition{"name in capitals", "table t\nfield Name C 1\n", "lower-case"},
        BadDefinition{"field twice", "table t\nfield a C 1\nfield A C 1\n", "bad.table:3: field A is defined twice"},
        BadDefinition{"backward range", "table t\nfield da3..da1 M\n", "runs backwards"},
        BadDefinition{"mixed range", "table t\nfield da1..db3 M\n", "not a range"},
        BadDefinition{"tag on no field", "table t\nfield a C 1\ntag b b\n", "names no field"},
        BadDefinition{"field after rows", "table t\nfield a C 1\nrow a = x\nfield b C 1\n", "before the rows"},
        BadDefinition{"unknown field in row", "table t\nfield a C 1\nrow b = x\n", "bad.table:3: the table has no field \"b\""},
        BadDefinition{"field twice in a row", "table t\nfield a C 3\nrow a = x | a = y\n", "given twice"},
        BadDefinition{"text too long", "table t\nfield a C 3\nrow a = four\n", "longer than field a"},
        BadDefinition{"not a number", "table t\nfield a N 3\nrow a = 1x\n", "not a number"},
        BadDefinition{"number too big", "table t\nfield a N 3\nrow a = 1000\n", "does not fit"},
        BadDefinition{"bad logical", "table t\nfield a L\nrow a = yes\n", "true or false"},
        BadDefinition{"bad date", "table t\nfield a D\nrow a = 2025-02-30\n", "not a date"},
        BadDefinition{"date in US order", "table t\nfield a D\nrow a = 02/03/2025\n", "not a date"},
        BadDefinition{"block without end", "table t\nfield a C 1\nrow\n  a = x\n", "bad.table:3: the row has no \"end\""},
        BadDefinition{"continuation of nothing", "table t\nfield a C 1\nrow\n+ x\nend\n", "continues no value"},
        BadDefinition{"record too long", "table t\nfield a1..a20 C 200\n", "longer than 4000"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so "field twice"
        // becomes field_twice. Two descriptions must not become equal this way, since case names
        // have to be unique.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

}  // namespace
