/*
 * Brings the session's tables and the month context to one known starting position for a project.
 * The product table, its key field and, for two of the kinds, its first row follow from the order
 * kind; the colours come from the first row of csettings. Month data is loaded after the project
 * name and start year are in the context that the loaders receive, so those assignments must stay
 * ahead of the loading calls.
 */
#include "order/orderstate.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/monthcontext.h"
#include "calendar/routines.h"
#include "order/orderrun.h"
#include "platform/tables/table.h"

namespace orl::order {

PageTable pageTableOf(OrderKind kind)
{
    // The switch has no default, so a compiler can warn when a new kind lacks a case; a value
    // outside the list gets two empty names.
    switch (kind) {
    case OrderKind::Wall: return {"cwallimages", "wl_calname"};
    case OrderKind::Cd: return {"ccdcaseimages", "it_calname"};
    case OrderKind::Annual: return {"cannualimages", "it_calname"};
    case OrderKind::Book:
    case OrderKind::PosterBook: return {"cbook", "it_calname"};
    case OrderKind::Card: return {"ccard", "it_calname"};
    case OrderKind::Poster: return {"pposter", "it_calname"};
    }
    return {};
}

void openOrderState(tables::Session& tables, calendar::MonthContext& month, std::optional<OrderKind> kind,
                    const QString& calname, int startyear)
{
    tables::Table& themes = calendar::hostTable(tables, "csettings");
    themes.first();
    month.eventred = themes.integer("aevntred");
    month.eventgreen = themes.integer("aevntgreen");
    month.eventblue = themes.integer("aevntblue");

    month.calname = calname;
    month.smonth = QStringLiteral("1");
    month.startyear = startyear;
    calendar::restrictToProject(calendar::hostTable(tables, "phonenumbers"), "calname", calname);
    calendar::restrictToProject(calendar::hostTable(tables, "cdata"), "calname", calname);
    if (kind) {
        const PageTable pages = pageTableOf(*kind);
        tables::Table& rows = calendar::hostTable(tables, pages.table);
        calendar::restrictToProject(rows, pages.keyField, calname);
        // The row is looked for after the view is limited to the project, so month 1 of another
        // project cannot be picked.
        if (*kind == OrderKind::Wall)
            OrderRun::goToNumberedRow(rows, "wl_month", 1);
        else if (*kind == OrderKind::Cd)
            OrderRun::goToNumberedRow(rows, "it_month", 1);
    }
    // The returned tables are dropped because the calls matter here for opening them.
    for (const char* table : {"days", "months", "holidays", "dateset", "cdayimages", "packrat"})
        calendar::hostTable(tables, QString::fromLatin1(table));

    calendar::loaddays(month);
    calendar::loadmonths(month);
    // Number and name describe the same month and must change together.
    month.pickedmonthnumber = 1;
    month.pickedmonth = calendar::englishMonthName(1);
}

}  // namespace orl::order
