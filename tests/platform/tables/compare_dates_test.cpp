// The named text comparisons, the month/day/year date texts and the
// English month names.
#include "platform/tables/compare.h"
#include "platform/tables/datetext.h"
#include "platform/tables/englishmonths.h"

#include <gtest/gtest.h>

namespace orl::tables {
namespace {

struct ComparisonCase {
    const char* left;
    const char* right;
    bool plain, query, exact, name, ignoringCase;
};

TEST(Comparisons, EachRuleOnTheSamePairs)
{
    const ComparisonCase cases[] = {
        // A fixed-width field holding a longer text against a shorter one.
        {"CD Case Calendar    ", "CD Case", true, true, false, false, false},
        {"CD Case", "CD Case Calendar    ", false, true, false, false, false},
        {"anything", "", true, true, false, false, false},
        {"", "", true, true, true, true, true},
        // Project names: whole, trimmed, case significant; never a prefix.
        {"Ann                           ", "Ann", true, true, false, true, true},
        {"  Ann  ", "Ann", false, false, false, true, true},
        {"Anna                          ", "Ann", true, true, false, false, false},
        {"ANN", "Ann", false, false, false, false, true},
        {"Wall Calendar", "wall calendar ", false, false, false, false, true},
        // Trailing blanks of the right text count in the plain test.
        {"Ann", "Ann ", false, true, false, true, true},
        {"Ann\t", "Ann", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("\"%1\" vs \"%2\"").arg(c.left, c.right).toStdString());
        EXPECT_EQ(plainEquals(c.left, c.right), c.plain);
        EXPECT_EQ(queryEquals(c.left, c.right), c.query);
        EXPECT_EQ(exactEquals(c.left, c.right), c.exact);
        EXPECT_EQ(sameName(c.left, c.right), c.name);
        EXPECT_EQ(sameTextIgnoringCase(c.left, c.right), c.ignoringCase);
    }
}

TEST(DateText, ReadsMonthDayYearWithTheRolloverAtFifty)
{
    const std::pair<const char*, QDate> cases[] = {
        {"01/02/49", QDate(2049, 1, 2)},
        {"01/02/50", QDate(1950, 1, 2)},
        {"12/31/99", QDate(1999, 12, 31)},
        {"1/2/00", QDate(2000, 1, 2)},
        {"01/02/1949", QDate(1949, 1, 2)},
        {"01/02/2050", QDate(2050, 1, 2)},
        {"3-4-2026", QDate(2026, 3, 4)},
        {"3.4.26", QDate(2026, 3, 4)},
        {" 11/26/2026 ", QDate(2026, 11, 26)},
        {"02/29/2024", QDate(2024, 2, 29)},
        {"02/29/2023", QDate()},
        {"13/01/2026", QDate()},
        {"  /  /  ", QDate()},
        {"", QDate()},
        {"tomorrow", QDate()},
        {"2026-01-02", QDate()},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseDateText(text), expected);
    }
}

TEST(DateText, WritesTwoOrFourDigitYearsAndBlanksForNoDate)
{
    EXPECT_EQ(formatDateText(QDate(2049, 1, 2), YearDigits::Two), "01/02/49");
    EXPECT_EQ(formatDateText(QDate(1950, 1, 2), YearDigits::Four), "01/02/1950");
    EXPECT_EQ(formatDateText(QDate(), YearDigits::Two), "  /  /  ");
    EXPECT_EQ(formatDateText(QDate(), YearDigits::Four), "  /  /    ");
    // What is written reads back as the same date within the rollover window.
    for (const QDate date : {QDate(1950, 1, 1), QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(2049, 12, 31)})
        EXPECT_EQ(parseDateText(formatDateText(date, YearDigits::Two)), date);
}

// A start month stored by any screen reads back as the same month wherever
// it is read: a preview and an upload of one project agree.
TEST(EnglishMonthNames, LookupIgnoresBlanksAndLetterCase)
{
    const std::pair<const char*, int> cases[] = {
        {"March", 3},       {"march", 3},  {"MARCH", 3},  {"  December ", 12}, {"september ", 9},
        {"Mar", 0},         {"Marchx", 0}, {"Juni", 0},   {"", 0},             {"   ", 0},
        {"Mar ch", 0},
    };
    for (const auto& [name, month] : cases)
        EXPECT_EQ(monthNumberOfEnglishName(name), month) << '"' << name << '"';
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(monthNumberOfEnglishName(englishMonthName(month)), month);
    EXPECT_TRUE(englishMonthName(0).isEmpty());
    EXPECT_TRUE(englishMonthName(13).isEmpty());
}

}  // namespace
}  // namespace orl::tables
