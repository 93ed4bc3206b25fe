/*
 * Writes the starting rows of each kind of project through one helper that opens a table by name
 * and appends a single row. The calendar kinds add month rows in four further tables for each page
 * or month and finish with one phonenumbers row; cards, books and posters use only their own
 * table. Nothing here tests the name or undoes earlier rows, so the caller checks the name first
 * and deals with a failure part-way.
 */
#include "shell/newprojectrows.h"

#include "platform/tables/session.h"
#include "shell/englishmonths.h"
#include "shell/newprojectstyles.h"

namespace orl::shell {

namespace {

const QString kFirstLayout = "A1";

// QVariantMap sorts its keys, so the order in which the callers list the fields has no effect.
void appendRow(tables::Session& tables, const QString& table, const QVariantMap& values)
{
    tables.open(table).appendValues(values);
}

// A calendar month's rows in the day-text, dates, day-picture and thumbnail
// tables, in the order the wall calendar writes them after its page row.
void appendMonthRows(tables::Session& tables, const QString& name, int month)
{
    appendRow(tables, "cdates", {{"dt_calname", name}, {"dt_month", month}});
    appendRow(tables, "cdayimages", {{"di_calname", name}, {"di_month", month}});
    appendRow(tables, "thumbnail", {{"tt_calname", name}, {"tt_month", month}});
    // A new project's day texts are ticked for printing.
    appendRow(tables, "cdata", {{"c_checked", true}, {"calname", name}, {"mo", month}});
}

// Called once for each calendar, after any page loop, not once for each month.
void appendPrintBuffer(tables::Session& tables, const QString& name)
{
    appendRow(tables, "phonenumbers", {{"calname", name}});
}

}  // namespace

void writeWallCalendarRows(tables::Session& tables, const QString& name, int startMonth,
                           int startYear, const QDate& today)
{
    // Fourteen pages, each with one page row and four month rows, plus the closing row: 14 + 56 +
    // 1 = 71 rows for a new wall calendar.
    for (int page = 0; page <= 13; ++page) {
        // Every page carries the same start month and year; they are not moved on by the page
        // number. The month is stored by its English name, the year as a number. With `today` in
        // 2024, wl_bcyear is 2025.
        appendRow(tables, "cwallimages",
                  {{"wl_calname", name},
                   {"wl_month", page},
                   {"wl_style", kFirstLayout},
                   {"wl_theme", "Tuxedo"},
                   {"wl_stmonth", englishMonthName(startMonth)},
                   {"wl_styear", startYear},
                   {"wl_dstyle1", 1},
                   {"wl_bcyear", today.year() + 1},
                   {"backtemp", "A1"},  // "A": no back cover
                   {"wl_fname", "Arial"},
                   {"wl_fsize", 11},
                   {"wl_ftype", 0},
                   {"wl_r", 0},
                   {"wl_g", 0},
                   {"wl_b", 0}});
        // Pages 0 and 13 get month rows too, although they are no calendar months.
        appendMonthRows(tables, name, page);
    }
    appendPrintBuffer(tables, name);
}

void writeAnnualCalendarRows(tables::Session& tables, const QString& name, int year)
{
    // The whole year is one row, so there are no month rows to add.
    appendRow(tables, "cannualimages",
              {{"it_calname", name},
               {"it_theme", "Black Speckle"},
               {"it_style", kFirstLayout},
               {"it_styear", year}});
    appendPrintBuffer(tables, name);
}

void writeCdCaseCalendarRows(tables::Session& tables, const QString& name, int startMonth,
                             int startYear)
{
    // Starts at 1, unlike the wall calendar: 12 page rows, 48 month rows and the closing row make
    // 61.
    for (int month = 1; month <= 12; ++month) {
        appendRow(tables, "ccdcaseimages",
                  {{"it_calname", name},
                   {"it_month", month},
                   {"it_theme", "Soft Cream"},
                   {"it_style", kFirstLayout},
                   {"it_styear", startYear},
                   {"it_stmonth", englishMonthName(startMonth)}});
        appendMonthRows(tables, name, month);
    }
    appendPrintBuffer(tables, name);
}

void writeCardRow(tables::Session& tables, const QString& name, const CardStyle& style)
{
    // A style with an empty title or message gets the placeholder text, so neither field starts
    // blank.
    appendRow(tables, "ccard",
              {{"it_calname", name},
               {"layout", kFirstLayout},
               {"headertext", style.title.isEmpty() ? kTitlePlaceholder : style.title},
               {"messagetex", style.message.isEmpty() ? kMessagePlaceholder : style.message},
               {"it_theme", style.theme}});
}

void writeBookRows(tables::Session& tables, const QString& name, const QString& theme)
{
    // Twenty-one rows that differ only in xpage.
    for (int page = 0; page <= 20; ++page) {
        QVariantMap values{{"it_calname", name}, {"layout", kFirstLayout}, {"it_theme", theme},
                           {"xpage", page}};
        // Fills caption1 to caption9 on every page, whatever the page's layout will use.
        for (int caption = 1; caption <= 9; ++caption)
            values.insert(QString("caption%1").arg(caption), kCaptionPlaceholder);
        appendRow(tables, "cbook", values);
    }
}

void writePosterRow(tables::Session& tables, const QString& name)
{
    // The header starts with the caption placeholder here, where a card without a title uses the
    // title placeholder.
    appendRow(tables, "pposter",
              {{"it_calname", name},
               {"layout", kFirstLayout},
               {"headertext", kCaptionPlaceholder},
               {"messagetex", kMessagePlaceholder},
               {"it_theme", "Stripe Black"}});
}

}  // namespace orl::shell
