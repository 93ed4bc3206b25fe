/*
 * Checks the expression language of the layouts: a text is parsed, evaluated against a map of
 * table fields and a map of screen values, and the value or error that comes back is compared with
 * a row of a list. A faulty text does not stop the parsing call; its mistake shows up in the error
 * of the evaluation, so good and bad rows take the same path. The fixture fills both maps in its
 * constructor, which the test framework runs anew for each test. Two tests without the fixture
 * cover missing value sources and the texts displayed for values.
 */
#include "platform/report/expression.h"

#include "reportfixtures.h"

#include <QDate>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

using test::MapScreen;
using test::MapTables;

struct ExpressionFixture : ::testing::Test {
    ExpressionFixture()
    {
        // Rows below rely on the blanks after March, which TRIM has to remove, and on sday1 being
        // one blank instead of empty. An array cell is stored under its whole name, so SCREEN.jan[
        // 10 + 2 ] has to arrive here as jan[12].
        screen.set("startyear", 2026).set("pickedmonth", "March    ").set("sday5", 3).set("sday1", " ")
            .set("jan[5]", 3).set("jan[12]", 10).set("dimg4", "projectimages\\Ann_x.jpg");
        tables.set("phonenumbers.sedit1", "Ann's birthday\r").set("days.sun", "Sun  ")
            .set("cwallimages.wl_styear", 2025.0).set("cwallimages.wl_stdate", QDate(2026, 3, 7));
    }
    // Tables come before the screen in evaluate(). Both go in as pointers, and either may be null,
    // as WithoutValueSourcesEveryNameIsUnknown shows.
    Evaluation eval(const QString& text) const { return Expression::parse(text).evaluate(&tables, &screen); }
    MapScreen screen;
    MapTables tables;
};

struct Good {
    const char* expression;
    QVariant value;
};

// HEADLINE and BODYTEXT split a text at its first CHR(13), but only if more than blanks follows.
// Spring, Plant and Water, each on its own line, give the body Plant and Water with the break
// between them kept, while Spring followed by blanks has an empty headline. IFBLANK picks its
// second argument for a blank text; pickedmonth holds March, so that row yields the third
// argument, 2.
TEST_F(ExpressionFixture, EvaluatesTheLanguageOfTheLayouts)
{
    const Good cases[] = {
        {"\"text\"", "text"},
        {"'single'", "single"},
        {"12", 12.0},
        {"1.5 + 2", 3.5},
        {"'a' + \"b\" + 'c'", "abc"},
        {"SCREEN.startyear", 2026.0},
        {"screen.STARTYEAR", 2026.0},                   // names ignore letter case
        {"SCREEN.sday1", " "},                          // a blank grid cell stays a text
        {"SCREEN.jan[5]", 3.0},
        {"SCREEN.jan[ 10 + 2 ]", 10.0},                  // an index may be computed
        {"PHONENUMBERS.SEDIT1", "Ann's birthday\r"},
        {"phonenumbers.sedit1", "Ann's birthday\r"},
        {"CWALLIMAGES.WL_STYEAR + 1", 2026.0},
        {"TRIM(DAYS.SUN)", "Sun"},
        {"trim('  both  ')", "both"},
        {"UPPER(TRIM(SCREEN.pickedmonth))", "MARCH"},
        {"STR(SCREEN.startyear)", "2026"},
        {"STR(2.5)", "2.5"},
        {"STR(2.5, 2)", "2.50"},
        {"STR(7, 0)", "7"},
        {"TRIM(SCREEN.pickedmonth)+\" \"+TRIM(STR(SCREEN.startyear))", "March 2026"},
        {"(\"a\" + \"b\") + SCREEN.dimg4", "abprojectimages\\Ann_x.jpg"},
        {"CWALLIMAGES.WL_STDATE", QDate(2026, 3, 7)},
        {"'one' + CHR(13) + 'two'", "one\rtwo"},        // a line break between texts
        {"chr(65)", "A"},
        {"IFBLANK('', 'wide', 'logo')", "wide"},
        {"IFBLANK('   ', 'wide', 'logo')", "wide"},         // blanks only count as blank
        {"ifblank(' x', 'wide', 'logo')", "logo"},
        {"IFBLANK(SCREEN.pickedmonth, 1, 2)", 2.0},
        {"IFEQUAL(CWALLIMAGES.WL_STYEAR, 2025, 'same', 'other')", "same"},
        {"IFEQUAL(2, 1, 'same', 'other')", "other"},
        {"IFEQUAL(' March ', 'March', 1, 2)", 1.0},       // texts compare without their padding
        {"ifequal('march', 'March', 1, 2)", 2.0},         // letter case counts
        {"HEADLINE('Spring' + CHR(13) + 'Plant the seeds.')", "Spring"},
        {"BODYTEXT('Spring' + CHR(13) + 'Plant' + CHR(13) + 'Water')", "Plant\rWater"},
        {"HEADLINE('One paragraph only')", ""},               // no heading without more lines
        {"BODYTEXT('One paragraph only')", "One paragraph only"},
        {"HEADLINE('Spring' + CHR(13) + '   ')", ""},
    };
    for (const Good& c : cases) {
        const Evaluation result = eval(c.expression);
        EXPECT_TRUE(result.ok()) << c.expression << ": " << result.error.toStdString();
        EXPECT_EQ(result.value, c.value) << c.expression;
    }
}

struct Bad {
    const char* expression;
    const char* error;
};

// Positions in the messages count from 1 and may lie one past the end: SCREEN.jan[1 has 12
// characters, so its missing bracket is reported at 13. An unknown name in the IFBLANK answer that
// is not chosen still fails the whole expression.
TEST_F(ExpressionFixture, ReportsWhatIsWrongInsteadOfAValue)
{
    const Bad cases[] = {
        {"PHONENUMBERZ.SEDIT1", "no table \"PHONENUMBERZ\" is open"},
        {"PHONENUMBERS.SEDIT99", "table \"PHONENUMBERS\" has no field \"SEDIT99\""},
        {"SCREEN.nosuch", "the screen has no value \"nosuch\""},
        {"SCREEN.jan[40]", "the screen has no value \"jan[40]\""},
        {"SCREEN.jan", "the screen has no value \"jan\""},
        {"SCREEN.jan['x']", "the index of SCREEN.jan is no whole number"},
        {"SCREEN.jan[1.5]", "the index of SCREEN.jan is no whole number"},
        {"'a' + 1", "+ joins two texts or adds two numbers"},
        {"TRIM(5)", "TRIM needs a text"},
        {"UPPER('a', 'b')", "UPPER takes 1 argument"},
        {"STR('a')", "STR needs a number"},
        {"STR(1, 40)", "the decimals of STR must be a number from 0 to 15"},
        {"CHR(0)", "CHR needs a character code from 1 to 255"},
        {"CHR(256)", "CHR needs a character code from 1 to 255"},
        {"CHR(13.5)", "CHR needs a character code from 1 to 255"},
        {"CHR('13')", "CHR needs a character code from 1 to 255"},
        {"IFBLANK('', 'a')", "IFBLANK takes 3 arguments"},
        {"IFBLANK(5, 'a', 'b')", "IFBLANK tests a text"},
        {"HEADLINE(5)", "HEADLINE needs a text"},
        {"IFBLANK('', 'a', SCREEN.nosuch)", "the screen has no value \"nosuch\""},
        {"IFEQUAL(1, 1, 'a')", "IFEQUAL takes 4 arguments"},
        {"IFEQUAL(1, '1', 'a', 'b')", "IFEQUAL compares two numbers or two texts"},
        {"SYSTEM('rm -rf /')", "there is no function SYSTEM"},
        {"FILE('/etc/passwd')", "there is no function FILE"},
        {"PHONENUMBERS.SEDIT1[2]", "the table field PHONENUMBERS.SEDIT1 takes no index"},
        {"sedit1", "\"sedit1\" is neither ALIAS.FIELD nor a function call"},
        {"\"open", "a text begun at character 1 is not closed"},
        {"", "the expression is empty"},
        {"1 +", "the expression ends too early"},
        {"SCREEN.jan[1", "\"]\" expected at character 13"},
        {"TRIM('a'", "\")\" expected"},
        {"1 2", "unexpected \"2\" at character 3"},
        {"a; b", "\";\" at character 2 is not allowed"},
        {"SCREEN.", "a name expected after \"SCREEN.\""},
    };
    for (const Bad& c : cases) {
        const Evaluation result = eval(c.expression);
        EXPECT_FALSE(result.ok()) << c.expression;
        // Only the start of the message is compared, which lets a row such as the one for TRIM('a'
        // leave out the position.
        EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(c.error)))
            << c.expression << " gave: " << result.error.toStdString();
        // A failed evaluation must carry no value, or a caller that does not ask ok() could print
        // a wrong one.
        EXPECT_FALSE(result.value.isValid()) << c.expression;
    }
}

// A null source acts like an empty one: names fail with the ordinary messages, and a text that
// uses no name still evaluates.
TEST(Expression, WithoutValueSourcesEveryNameIsUnknown)
{
    EXPECT_EQ(Expression::parse("DAYS.SUN").evaluate(nullptr, nullptr).error, "no table \"DAYS\" is open");
    EXPECT_EQ(Expression::parse("SCREEN.x").evaluate(nullptr, nullptr).error, "the screen has no value \"x\"");
    EXPECT_TRUE(Expression::parse("'plain'").evaluate(nullptr, nullptr).ok());
}

// Whole numbers lose their decimals, so 5.0 shows as 5, while 2.25 keeps both digits. A date is
// written month first, and an invalid date becomes an empty text instead of an error.
TEST(Expression, DisplayTextOfEachValueKind)
{
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(5.0), "5"},
        {QVariant(-12.0), "-12"},
        {QVariant(2.25), "2.25"},
        {QVariant(7), "7"},
        {QVariant(QString(" ")), " "},
        {QVariant(true), "true"},
        {QVariant(QDate(2026, 3, 7)), "03/07/2026"},
        {QVariant(QDate()), ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(displayText(value), text) << value.toString().toStdString();
}

}  // namespace
}  // namespace orl::report
