#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "calendar/printbuffer.h"
#include "calendar/routines.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::calendar {

namespace {

// Day texts (each ending in a line break), then the date-set text, then the
// holiday, with one blank between the last two when both are there.
QString cellText(const QString& dayTexts, const QString& dateSet, const QString& holiday)
{
    QString text = dayTexts + dateSet;
    if (!dateSet.isEmpty() && !holiday.isEmpty())
        text += u' ';
    return text + holiday;
}

}  // namespace

void replacethem(MonthContext& ctx)
{
    if (!isCalendarMonth(ctx.pickedmonthnumber))
        return;
    tables::Table* buffer = projectBufferRow(ctx);
    if (buffer) {
        // Cells 8 to 30 lie inside every month and are always written below.
        for (int cell = 1; cell <= kGridCells; ++cell) {
            if (cell <= 7 || cell >= 31)
                buffer->replace(bufferField(cell), blankText());
        }
    }
    gatherTickedDayTexts(ctx, QString(QChar(13)));
    enterPickedMonth(ctx);
    const bool withHolidays = printHolidays(ctx);

    for (int day = 1; day <= kGridCells - ctx.startday; ++day) {
        const QString text = cellText(trimBlanks(ctx.bigedit.get(day)),
                                      trimBlanks(ctx.datesetarray.get(day, 2)),
                                      withHolidays ? trimBlanks(ctx.holidayarray.get(day, 2)) : QString());
        if (buffer)
            buffer->replace(bufferField(ctx.startday + day - 1), text);
    }
    ctx.tables().select(QStringLiteral("phonenumbers"));
}

}  // namespace orl::calendar
