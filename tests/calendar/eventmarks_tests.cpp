// Event marks of a year and the colouring of an annual layout's day fields.
#include "calendarfixture.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/schema.h"
#include "platform/tables/table.h"

#include <QRegularExpression>

namespace orl::calendar::test {
namespace {

// One colour as three numbers. The defaulted comparison lets EXPECT_EQ compare whole pens, and the
// stream operator makes a mismatch readable.
struct Pen {
    int red, green, blue;
    bool operator==(const Pen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pen& p)
{
    return out << "(" << p.red << "," << p.green << "," << p.blue << ")";
}

// The three pens differ in each component, so even a single number tells whether a field got the
// event colour, the day colour or kept what was stored.
const Pen kEvent{200, 0, 0};
const Pen kDate{10, 20, 30};
const Pen kStored{1, 2, 3};

class EventMarks : public CalendarTables {
protected:
    EventMarks()
    {
        // The two colours come from different places: the event pen from the context, the day pen
        // from the current row of csettings. The table is left on its first row, and the tests
        // that colour fields depend on that position.
        ctx.eventred = kEvent.red;
        ctx.eventgreen = kEvent.green;
        ctx.eventblue = kEvent.blue;
        tables::Table& theme = hostTable(session, "csettings");
        theme.first();
        theme.replace("adatpenr", kDate.red);
        theme.replace("adatpeng", kDate.green);
        theme.replace("adatpenb", kDate.blue);
    }

    // Marks are kept by grid cell, not by day. 9 May 2023 is in cell 2 + 9 - 1 = 10, because May
    // begins on a Monday. A day past the month's end works too: 31 April gives 7 + 31 - 1 = 37.
    bool marked(int month, int day) const
    {
        return ctx.aHighLightit.get(weekdayOfFirst(ctx.startyear, month) + day - 1, month);
    }
    // Counts over the whole year, so that a mark in an unexpected cell fails a test that checks
    // only the expected ones by name.
    int markCount() const
    {
        int count = 0;
        for (int cell = 1; cell <= 38; ++cell)
            for (int month = 1; month <= 12; ++month)
                count += ctx.aHighLightit.get(cell, month);
        return count;
    }
    // Marks already in ctx stay there, so a second call adds to them. A test that wants a clean
    // start replaces the context.
    void mark(const QString& project, int year)
    {
        ctx.calname = project;
        ctx.startyear = year;
        loaddays(ctx);
        highlighteventdates(ctx);
    }
};

TEST_F(EventMarks, DayTextsOfTheProjectAndTickedEntriesOfTheYearAreMarked)
{
    // A text that starts with a blank or a tab is no event, and months 0 and 13 hold cover texts,
    // not days of the year.
    addMonth("Ann", 3, true, {{1, "Dentist"}, {2, " no event"}, {3, "\tno event"}, {31, "Both"}});
    addMonth("Ann", 4, false, {{31, "after April's last day"}});  // the tick is for printing only
    addMonth("Ann", 0, true, {{5, "front cover"}});
    addMonth("Ann", 13, true, {{6, "rear cover"}});
    addMonth("Bob", 3, true, {{7, "another project"}});
    addDateSetEntry("Family", QDate(2023, 3, 31), "Reunion", true);
    addDateSetEntry("Family", QDate(2023, 5, 9), "Visit", true);
    addDateSetEntry("Family", QDate(2024, 5, 10), "next year", true);
    addDateSetEntry("Sports", QDate(2023, 5, 11), "unticked", false);
    addHoliday(QDate(2023, 7, 4), "Independence Day");

    mark("Ann", 2023);  // 1 March 2023 is a Wednesday

    // March starts in cell 4, so day 31 is in cell 4 + 31 - 1 = 34.
    EXPECT_TRUE(ctx.aHighLightit.get(4, 3)) << "1 March";
    EXPECT_TRUE(ctx.aHighLightit.get(34, 3)) << "31 March";
    EXPECT_TRUE(marked(4, 31)) << "cell after April's last day";
    EXPECT_TRUE(marked(5, 9));
    // Five events qualify but 31 March has both a day text and a date-set entry, and a cell is
    // marked once. The count also shows that the other rows left no mark.
    EXPECT_EQ(markCount(), 4);
}

TEST_F(EventMarks, MarksOnlyGrowAndTheProjectsDayTextsStayCurrent)
{
    addMonth("Bob", 1, true, {{2, "Bob"}});
    addMonth("Ann", 1, true, {{1, "New year"}});
    addMonth("Ann", 2, true, {});
    mark("Ann", 2025);
    mark("Ann", 2025);  // again: nothing changes
    EXPECT_EQ(markCount(), 1);

    // After marking, cdata is the current table, narrowed to Ann's two rows and standing on the
    // first, January. Bob's row is in the file but not in the count.
    tables::Table* current = session.current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->alias(), "cdata");
    EXPECT_EQ(current->count(), 2);
    EXPECT_EQ(current->trimmed("calname"), "Ann");
    EXPECT_EQ(current->integer("mo"), 1);
    EXPECT_FALSE(session.isOpen("tdateset")) << "no result table left behind";

    mark("Bob", 2025);
    EXPECT_EQ(markCount(), 2) << "marks are never cleared";
}

TEST_F(EventMarks, AnAnnualProjectIsMarkedFromTheTickedDateSetsAlone)
{
    // There is no cdata row for this project, so finding no day texts must not keep the date sets
    // from being marked.
    addDateSetEntry("Family", QDate(2025, 12, 31), "New Year's Eve", true);
    mark("Annual", 2025);
    EXPECT_TRUE(marked(12, 31));
    EXPECT_EQ(markCount(), 1);
}

// A small annual layout: one row per object, as the styling routines see it.
class AnnualLayout : public EventMarks {
protected:
    // Writes a layout with day fields in mixed case, January cells 5 and 15, whose numbers are
    // easily confused, and two rows that are no day fields. Each row starts with kStored, so an
    // untouched one can be told apart.
    AnnualLayout()
    {
        tables::Schema schema{"annual2",
                              {{"objtype", tables::FieldType::Number, 2, 0},
                               {"expr", tables::FieldType::Memo, 10, 0},
                               {"penred", tables::FieldType::Number, 3, 0},
                               {"pengreen", tables::FieldType::Number, 3, 0},
                               {"penblue", tables::FieldType::Number, 3, 0}},
                              {}};
        path = sourcesDir() + "/annual2.dbf";
        tables::Session::create(path, schema);
        tables::Table& layout = session.open(path, "TheReport");
        for (const auto& [type, expr] : std::vector<std::pair<int, QString>>{
                 {8, "SCREEN.jan[5]"},    {8, "SCREEN.jan[15]"}, {8, "screen.March[4]"},
                 {8, "SCREEN.march[34]"}, {8, "SCREEN.dec[36]"}, {8, "SCREEN.march[5]"},
                 {5, "1"},                {8, "SCREEN.startyear"}})
            layout.appendValues({{"objtype", type}, {"expr", expr}, {"penred", kStored.red},
                                 {"pengreen", kStored.green}, {"penblue", kStored.blue}});
        // Closed here because colourDayFields opens the file again under the same alias.
        session.close("TheReport");
    }

    // Colours every day field the way the annual colouring walks a layout.
    void colourDayFields()
    {
        // Matched against the upper-cased expression, so "screen.March[4]" and "SCREEN.march[34]"
        // both count. The groups give the month name and the number in brackets;
        // "SCREEN.startyear" has no brackets and drops out.
        static const QRegularExpression dayField(QStringLiteral("^SCREEN\\.([A-Z]+)\\[(\\d{1,2})\\]"));
        const QStringList months = {"JAN", "FEB", "MARCH", "APRIL", "MAY", "JUNE",
                                    "JULY", "AUG", "SEP", "OCT", "NOV", "DEC"};
        tables::Table& layout = session.open(path, "TheReport");
        for (layout.first(); !layout.eof(); layout.next()) {
            const auto m = dayField.match(layout.text("expr").toUpper());
            if (layout.integer("objtype") != 8 || !m.hasMatch() || !months.contains(m.captured(1)))
                continue;
            // thisday is a grid cell despite its name: for March[4] it is "4" with thismonth 3,
            // which in 2023 stands for 1 March.
            ctx.thisday = m.captured(2);
            ctx.thismonth = int(months.indexOf(m.captured(1))) + 1;
            // The colour goes into the layout's current row, so the loop must not move on before
            // this call.
            checkhighlightarray(ctx, layout);
        }
        session.close("TheReport");
    }

    // The pens as the layout file keeps them, by expression.
    std::map<QString, Pen> storedPens() const
    {
        // A session of its own reads the file, so the pens are those that were stored. The
        // expressions in the layout are all different, so none overwrites another in the map.
        tables::Session reader(session.searchPath());
        tables::Table& layout = reader.open(path);
        std::map<QString, Pen> pens;
        for (layout.first(); !layout.eof(); layout.next())
            pens[layout.text("expr")] = {layout.integer("penred"), layout.integer("pengreen"),
                                         layout.integer("penblue")};
        return pens;
    }

    QString path;
};

TEST_F(AnnualLayout, MarkedDaysTakeTheEventColourAndTheRestTheDayColour)
{
    // The cells follow from the first weekday of each month in 2023: March begins on a Wednesday,
    // cell 4, and December on a Friday, so its day 31 is in cell 6 + 30 = 36.
    addMonth("Ann", 3, true, {{1, "Dentist"}});                              // March cell 4
    addDateSetEntry("Family", QDate(2023, 3, 31), "Reunion", true);          // March cell 34
    addDateSetEntry("Family", QDate(2023, 12, 31), "New Year's Eve", true);  // December cell 36
    mark("Ann", 2023);
    colourDayFields();

    const auto pens = storedPens();
    EXPECT_EQ(pens.at("screen.March[4]"), kEvent);
    EXPECT_EQ(pens.at("SCREEN.march[34]"), kEvent);
    EXPECT_EQ(pens.at("SCREEN.dec[36]"), kEvent);
    EXPECT_EQ(pens.at("SCREEN.march[5]"), kDate) << "an earlier colour is replaced";
    EXPECT_EQ(pens.at("SCREEN.jan[5]"), kDate);
    EXPECT_EQ(pens.at("SCREEN.jan[15]"), kDate);
    EXPECT_EQ(pens.at("1"), kStored) << "not a day field";
    EXPECT_EQ(pens.at("SCREEN.startyear"), kStored);
}

TEST_F(AnnualLayout, AnotherYearsMarksRecolourEveryDayField)
{
    addDateSetEntry("Family", QDate(2023, 1, 5), "Visit", true);  // 2023: January cell 5
    mark("Ann", 2023);
    colourDayFields();
    // Makes sure the field really had the event colour, or the second half would prove nothing
    // about recolouring.
    ASSERT_EQ(storedPens().at("SCREEN.jan[5]"), kEvent);

    // Marks are not cleared by marking another year, so a new context is needed. The new one has
    // no event pen set here, which does not matter as no field should be marked.
    ctx = MonthContext(session);  // another screen, another year: no marks
    mark("Ann", 2031);
    colourDayFields();
    for (const auto& [expr, pen] : storedPens()) {
        if (expr.startsWith("SCREEN.", Qt::CaseInsensitive) && expr.contains('['))
            EXPECT_EQ(pen, kDate) << expr.toStdString();
    }
}

TEST_F(AnnualLayout, WithoutAThemeRowUnmarkedFieldsKeepTheirColour)
{
    addDateSetEntry("Family", QDate(2023, 3, 31), "Reunion", true);
    mark("Ann", 2023);
    tables::Table& theme = hostTable(session, "csettings");
    // Moved after marking and before colouring, so that no current row supplies a day colour. The
    // event pen comes from the context and still applies.
    theme.last();
    theme.next();  // past the last theme
    colourDayFields();
    const auto pens = storedPens();
    EXPECT_EQ(pens.at("SCREEN.march[34]"), kEvent);
    EXPECT_EQ(pens.at("SCREEN.jan[5]"), kStored);
}

TEST_F(EventMarks, CellsAndMonthsOutsideTheMarksGiveTheDayColour)
{
    addDateSetEntry("Family", QDate(2023, 3, 31), "Reunion", true);
    mark("Ann", 2023);
    tables::Schema schema{"layout", {{"penred", tables::FieldType::Number, 3, 0},
                                     {"pengreen", tables::FieldType::Number, 3, 0},
                                     {"penblue", tables::FieldType::Number, 3, 0}}, {}};
    tables::Session::create(sourcesDir() + "/layout.dbf", schema);
    tables::Table& layout = session.open(sourcesDir() + "/layout.dbf", "TheReport");
    // The routine writes to the current row, so one row is enough for all the cases.
    layout.append();
    for (const auto& [day, month] : std::vector<std::pair<QString, int>>{
             {"0", 3}, {"39", 3}, {"x", 3}, {"", 3}, {"34", 0}, {"34", 13}, {"-1", 3}}) {
        // Reset before each case, since otherwise the colour left by the case before would pass
        // the check.
        layout.replace("penred", 99);
        ctx.thisday = day;
        ctx.thismonth = month;
        checkhighlightarray(ctx, layout);
        EXPECT_EQ(layout.integer("penred"), kDate.red) << day.toStdString() << "/" << month;
    }
    // The one marked cell, 31 March 2023, still gives the event colour, so the day colours above
    // were not caused by a missing mark.
    ctx.thisday = "34";
    ctx.thismonth = 3;
    checkhighlightarray(ctx, layout);
    EXPECT_EQ(layout.integer("penred"), kEvent.red);
}

}  // namespace
}  // namespace orl::calendar::test
