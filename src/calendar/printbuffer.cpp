/*
 * Prepares a month for printing: finds the project's buffer row, sets the month values, joins the
 * ticked day texts and reads the holiday switch.
 */
#include "calendar/printbuffer.h"

#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::calendar {

tables::Table* projectBufferRow(MonthContext& ctx)
{
    tables::Table& buffer = hostTable(ctx.tables(), QStringLiteral("phonenumbers"));
    // The filter stays on the buffer, so replace calls made through the returned pointer start on
    // this project's row.
    return restrictToProject(buffer, QStringLiteral("calname"), ctx.calname) ? &buffer : nullptr;
}

void enterPickedMonth(MonthContext& ctx)
{
    ctx.startmonth = ctx.pickedmonthnumber;
    ctx.smonth = QString::number(ctx.pickedmonthnumber);
    ctx.startday = weekdayOfFirst(ctx.startyear, ctx.pickedmonthnumber);
    ctx.endday = daysInMonth(ctx.startyear, ctx.pickedmonthnumber) - 1;
}

void gatherTickedDayTexts(MonthContext& ctx, const QString& separator)
{
    ctx.bigedit.fill(blankText());
    const int month = ctx.pickedmonthnumber;
    forEachStoredRow(ctx.tables(), QStringLiteral("cdata"), [&](const tables::Table& row) {
        // The project is not checked: ticked rows of all projects for this month are joined, in
        // stored order.
        if (!row.logical(QStringLiteral("c_checked")) || row.integer(QStringLiteral("mo")) != month)
            return;
        for (int day = 1; day <= kGridCells; ++day) {
            const QString field = dayField(day);
            // The loop runs to 38 whatever day fields the table has; missing ones are skipped.
            if (!row.hasField(field))
                continue;
            const QString text = storedText(row, field);
            // Joining starts from the one blank set above, so texts A and B with separator ; give
            // a blank followed by A;B; and callers trim as they need.
            if (dayTextPresent(text))
                ctx.bigedit.set(day, ctx.bigedit.get(day) + text + separator);
        }
    });
}

bool printHolidays(MonthContext& ctx)
{
    bool print = false;
    bool read = false;
    forEachStoredRow(ctx.tables(), QStringLiteral("packrat"), [&](const tables::Table& row) {
        // Only the first row decides; an empty table gives false.
        if (!read)
            print = row.logical(QStringLiteral("printhol"));
        read = true;
    });
    return print;
}

}  // namespace orl::calendar
