/*
 * Checks which annual layout a page code picks, which layout objects count as day cells, and how
 * datecolorpdf colours those cells in the layout's file. The code and cell tests run through
 * tables of cases. The colour tests prepare the sample project, take the layout's rows or bytes,
 * make the call and read the file again. There dayCellOf decides which rows must have a new pen
 * and which must keep the old one.
 */
#include "reports/datecolorpdf.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/table.h"
#include "sampleproject.h"

#include <QFile>
#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

TEST(PageCodes, NameTheAnnualLayoutsExactly)
{
    // The code is taken as it stands: upper case, a leading blank or a second character makes it
    // miss, so "10" is not read as "1". Codes "7" and "c" both name annuala.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "annual2"}, {"2", "annual1"}, {"3", "annual4"}, {"4", "annual5"}, {"5", "annual6"},
        {"6", "annual7"}, {"7", "annuala"}, {"8", "annual9"}, {"9", "annual3"}, {"a", "annual8"},
        {"b", "annualb"}, {"c", "annuala"},
        {"", nullptr}, {" ", nullptr}, {"A", nullptr}, {"B", nullptr}, {"C", nullptr}, {"0", nullptr},
        {"10", nullptr}, {" 1", nullptr}, {"d", nullptr},
    };
    for (const auto& [code, layout] : cases) {
        const auto found = annualLayoutOfPageCode(code);
        if (layout)
            EXPECT_EQ(found.value_or("<none>"), layout) << code;
        else
            EXPECT_FALSE(found) << code;
    }
}

// Every layout a page code names gets a code that names it back.
TEST(PageCodes, OfEachAnnualLayoutNameThatLayout)
{
    // The round trip starts from the layout, because annuala has two codes and either would lead
    // back to it. The check after the loop settles on "7".
    for (const char* layout : {"annual1", "annual2", "annual3", "annual4", "annual5", "annual6", "annual7",
                               "annual8", "annual9", "annuala", "annualb"}) {
        const auto code = pageCodeOfAnnualLayout(layout);
        ASSERT_TRUE(code) << layout;
        EXPECT_EQ(annualLayoutOfPageCode(*code).value_or("<none>"), layout);
    }
    EXPECT_EQ(pageCodeOfAnnualLayout("annuala").value_or(""), "7");
    for (const char* none : {"annual10", "annualsmall", "", "cdcalendar"})
        EXPECT_FALSE(pageCodeOfAnnualLayout(none)) << none;
}

TEST(DayCells, AreTheAnnualMonthGridsOfFields)
{
    constexpr int kField = int(report::ObjectKind::Field);
    struct Case {
        int kind;
        const char* expr;
        int month;  // 0: no day cell
        const char* cell;
    };
    // March, April, June and July go by their full names, so "mar[5]" is refused, while "jan",
    // "feb" and "dec" are short. The whole expression must fit: a leading blank or a TRIM() around
    // it makes it no day cell, and so does the Label kind.
    const Case cases[] = {
        {kField, "SCREEN.jan[5]", 1, "5"},
        {kField, "SCREEN.jan[15]", 1, "15"},
        {kField, "screen.Feb[1]", 2, "1"},
        {kField, "SCREEN.march[5]", 3, "5"},
        {kField, "SCREEN.april[30]", 4, "30"},
        {kField, "SCREEN.june[7]", 6, "7"},
        {kField, "SCREEN.july[38]", 7, "38"},
        {kField, "SCREEN.dec[37]", 12, "37"},
        {kField, "SCREEN.mar[5]", 0, ""},
        {kField, "SCREEN.apr[5]", 0, ""},
        {kField, "SCREEN.jun[5]", 0, ""},
        {kField, "SCREEN.jul[5]", 0, ""},
        {kField, "SCREEN.sday5", 0, ""},
        {kField, " SCREEN.jan[5]", 0, ""},
        {kField, "TRIM(SCREEN.jan[5])", 0, ""},
        {int(report::ObjectKind::Label), "SCREEN.jan[5]", 0, ""},
    };
    for (const Case& c : cases) {
        const auto cell = dayCellOf(c.kind, c.expr);
        if (!c.month) {
            EXPECT_FALSE(cell) << c.expr;
            continue;
        }
        ASSERT_TRUE(cell) << c.expr;
        EXPECT_EQ(cell->month, c.month) << c.expr;
        EXPECT_EQ(cell->cell, c.cell) << c.expr;
    }
}

class EventColours : public SampleProject {
protected:
    struct Pen {
        int red, green, blue;
        bool operator==(const Pen&) const = default;
    };
    // Every row of a built layout: its kind, expression and pen.
    std::vector<std::tuple<int, QString, Pen>> rows(const QString& layout)
    {
        std::vector<std::tuple<int, QString, Pen>> out;
        // A session of its own reads the file, apart from the tables the test holds open.
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(report::layoutFilePath(paths.sourcesDir(), layout), "l");
        for (t.first(); !t.eof(); t.next())
            out.emplace_back(t.integer("objtype"), t.trimmed("expr"),
                             Pen{t.integer("penred"), t.integer("pengreen"), t.integer("penblue")});
        return out;
    }
    QByteArray bytes(const QString& layout)
    {
        QFile file(report::layoutFilePath(paths.sourcesDir(), layout));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(EventColours, MarkedDaysTakeTheEventColourAndEveryOtherDayTheDateColour)
{
    // The sample project's day texts of 2026: March 3, 17 and 21; and a
    // ticked date-set entry on 25 December.
    calendar::hostTable(session, "dateset")
        .appendValues({{"ds_id", "Ours"}, {"ds_date", QDate(2026, 12, 25)}, {"ds_desc", "Party"}, {"ds_checked", true}});
    prepareAnnual();
    const auto before = rows("annual2");
    const QByteArray otherBefore = bytes("annual1");
    calendar::hostTable(session, "months");
    // Selected here so that "days" being current at the end can only come from the call.
    session.select("months");

    datecolorpdf(month, "1", paths.sourcesDir());

    const tables::Table& theme = calendar::hostTable(session, "csettings");
    const Pen date{theme.integer("adatpenr"), theme.integer("adatpeng"), theme.integer("adatpenb")};
    const Pen event{month.eventred, month.eventgreen, month.eventblue};
    // With equal colours a marked day could not be told from a plain one.
    ASSERT_NE(date, event);
    // March 2026 begins on a Sunday, December on a Tuesday.
    const std::set<QString> marked{"SCREEN.march[3]", "SCREEN.march[17]", "SCREEN.march[21]", "SCREEN.dec[27]"};
    // A cell's number is the day plus the columns skipped before the 1st: March skips none, so day
    // 3 is cell 3; December skips two, so day 25 is cell 25 + 2 = 27.
    const auto after = rows("annual2");
    // Rows are compared by position, so both lists need the same length.
    ASSERT_EQ(after.size(), before.size());
    int dayCells = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const auto& [kind, expr, pen] = after[i];
        if (dayCellOf(kind, expr)) {
            ++dayCells;
            EXPECT_EQ(pen, marked.count(expr) ? event : date) << expr.toStdString();
        } else {
            EXPECT_EQ(pen, std::get<2>(before[i])) << expr.toStdString();
        }
    }
    // 12 months of 38 cells make 456. Without this count the loop would also pass if no row were
    // taken for a day cell.
    EXPECT_EQ(dayCells, 12 * 38);
    EXPECT_EQ(session.current()->alias(), "days");
    EXPECT_EQ(month.thismonth, 12);
    EXPECT_EQ(bytes("annual1"), otherBefore);
}

TEST_F(EventColours, ACodeThatNamesNoLayoutChangesNothing)
{
    prepareAnnual();
    calendar::hostTable(session, "months");
    session.select("months");
    const QByteArray before = bytes("annual8");
    for (const char* code : {"", "A", "x"})
        datecolorpdf(month, code, paths.sourcesDir());
    EXPECT_EQ(session.current()->alias(), "months");
    EXPECT_EQ(bytes("annual8"), before);
    // "a" colours annual8; "7" and "c" the same layout, annuala.
    datecolorpdf(month, "a", paths.sourcesDir());
    // A valid code does change the file, which shows that the comparison above was able to fail.
    EXPECT_NE(bytes("annual8"), before);
    datecolorpdf(month, "7", paths.sourcesDir());
    const QByteArray seven = bytes("annuala");
    datecolorpdf(month, "c", paths.sourcesDir());
    EXPECT_EQ(bytes("annuala"), seven);
}

}  // namespace
}  // namespace orl::reports::test
