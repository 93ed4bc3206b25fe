/*
 * Turns month/day/year text into a date and back, with a null date standing for text that is no
 * date.
 */
#include "platform/tables/datetext.h"

#include <QRegularExpression>

namespace orl::tables {

QDate parseDateText(const QString& text)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[/.-]\s*(\d{1,2})\s*[/.-]\s*(\d{1,4})\s*$)"));
    const auto match = shape.match(text);
    if (!match.hasMatch())
        return {};
    const int month = match.captured(1).toInt();
    const int day = match.captured(2).toInt();
    const QString yearText = match.captured(3);
    int year = yearText.toInt();
    // The number of digits decides, not the value: "49" becomes 2049 and "50" becomes 1950, while
    // "0049" stays the year 49.
    if (yearText.size() <= 2)
        year += year < 50 ? 2000 : 1900;
    return QDate(year, month, day);  // null when the day does not exist
}

QString formatDateText(const QDate& date, YearDigits digits)
{
    const bool four = digits == YearDigits::Four;
    if (!date.isValid())
        return four ? QStringLiteral("  /  /    ") : QStringLiteral("  /  /  ");
    return date.toString(four ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("MM/dd/yy"));
}

}  // namespace orl::tables
