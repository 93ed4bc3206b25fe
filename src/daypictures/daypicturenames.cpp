/*
 * Builds the relative path under which a day cell's picture is stored.
 */
#include "daypictures/daypicturenames.h"

#include "platform/tables/text.h"

namespace orl::daypictures {

QString monthPart(int month)
{
    if (month >= 1 && month <= 9)
        return QStringLiteral("0%1").arg(month);
    return QStringLiteral("%1").arg(month, 2);
}

QString dayPictureTarget(const QString& project, int month, int cell)
{
    // Project "Club", month 3 and cell 5 give ProjectImages\Club_03DayImage05.jpg; trailing
    // arguments pad the cell with a zero.
    return QStringLiteral("ProjectImages\\%1_%2DayImage%3.jpg")
        .arg(tables::trimBlanks(project), monthPart(month))
        .arg(cell, 2, 10, QLatin1Char('0'));
}

}  // namespace orl::daypictures
