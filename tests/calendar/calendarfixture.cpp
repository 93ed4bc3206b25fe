/*
 * Seeds the program tables for the calendar tests and reads results back from them. The add
 * methods append rows through the host's open session, and prepareMonth then runs the load
 * routines on the shared ctx, so a test adds its rows before calling it. bufferCell goes round
 * that session and opens the print buffer afresh, which shows a test what reached the file.
 */
#include "calendarfixture.h"

#include "calendar/daytext.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"

namespace orl::calendar::test {

CalendarTables::CalendarTables() { emptyHolidaysAndDateSets(); }

void CalendarTables::addMonth(const QString& project, int month, bool ticked, const DayTexts& texts)
{
    QVariantMap row{{"calname", project}, {"mo", month}, {"c_checked", ticked}};
    for (const auto& [day, text] : texts)
        row.insert(dayField(day), text);
    hostTable(session, "cdata").appendValues(row);
}

void CalendarTables::addBufferRow(const QString& project, const QString& fill)
{
    QVariantMap row{{"calname", project}};
    for (int c = 1; c <= 38; ++c)
        row.insert(bufferField(c), fill);
    hostTable(session, "phonenumbers").appendValues(row);
}

void CalendarTables::prepareMonth(const QString& project, int year, int month)
{
    // These three say whose calendar and which month is loaded, so they are set before the load
    // routines run.
    ctx.calname = project;
    ctx.startyear = year;
    ctx.pickedmonthnumber = month;
    loaddays(ctx);
    loadholidays(ctx);
    loadcommondays(ctx);
}

void CalendarTables::setPrintHolidays(bool on)
{
    tables::Table& packrat = hostTable(session, "packrat");
    // replace writes to the current row, so the table is first put on the row that takes the flag.
    packrat.first();
    packrat.replace("printhol", on);
}

void CalendarTables::addHoliday(const QDate& date, const QString& text)
{
    hostTable(session, "holidays").appendValues({{"hdate", date}, {"hdesc", text}});
}

void CalendarTables::addDateSetEntry(const QString& set, const QDate& date, const QString& text, bool ticked)
{
    hostTable(session, "dateset")
        .appendValues({{"ds_id", set}, {"ds_date", date}, {"ds_desc", text}, {"ds_checked", ticked}});
}

// With no row for the project this records a test failure and returns a null string, which differs
// from the single blank of an empty cell.
QString CalendarTables::bufferCell(const QString& project, int cell) const
{
    tables::Session reader(session.searchPath());
    tables::Table& buffer = reader.open("phonenumbers");
    for (buffer.first(); !buffer.eof(); buffer.next()) {
        if (tables::sameName(buffer.text("calname"), project))
            return calendar::storedText(buffer, bufferField(cell));
    }
    ADD_FAILURE() << "no print-buffer row for " << project.toStdString();
    return {};
}

}  // namespace orl::calendar::test
