/*
 * Writes the picked month's event list into the project's print-buffer row: it empties the fields,
 * gathers the ticked day texts, then gives one field to each day that has text or a date set. Days
 * with neither take no field, so the lines close up.
 */
#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/printbuffer.h"
#include "calendar/routines.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::calendar {

void replacethemcd(MonthContext& ctx)
{
    if (!isCalendarMonth(ctx.pickedmonthnumber))
        return;
    tables::Table* buffer = projectBufferRow(ctx);
    if (buffer) {
        for (int field = 1; field <= kGridCells; ++field)
            buffer->replace(bufferField(field), blankText());
    }
    gatherTickedDayTexts(ctx, blankText());
    enterPickedMonth(ctx);
    const bool withDateSets = printHolidays(ctx);

    int line = 1;
    // Needs the startday that enterPickedMonth has just set: a month starting on Saturday (7)
    // gives 38 - 7 = 31 days.
    for (int day = 1; day <= kGridCells - ctx.startday; ++day) {
        const QString dayTexts = trimBlanks(ctx.bigedit.get(day));
        // The date sets are read as they stand, so loadholidays has to run for this month
        // beforehand.
        const QString dateSet = trimBlanks(ctx.datesetarray.get(day, 2));
        if (dayTexts.isEmpty() && dateSet.isEmpty())
            continue;
        // A date-set day is labelled with the two day digits of its date text (05).
        const QString label = dateSet.isEmpty() ? QString::number(day) : ctx.datesetarray.get(day, 1).mid(3, 2);
        QString text = label + u' ' + dayTexts;
        if (withDateSets)
            text += u' ' + dateSet;
        if (buffer && line <= kGridCells)
            buffer->replace(bufferField(line), text);
        ++line;
    }
    ctx.tables().select(QStringLiteral("phonenumbers"));
}

}  // namespace orl::calendar
