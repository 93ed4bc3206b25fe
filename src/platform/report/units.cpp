/*
 * Converts lengths between inches, points, units and device pixels, and reads them from text;
 * results in whole units are rounded to the nearest one, not cut off.
 */
#include "platform/report/units.h"

#include <QRegularExpression>
#include <cmath>

namespace orl::report {

int inchesToUnits(double inches) { return int(std::lround(inches * kUnitsPerInch)); }
double unitsToInches(int units) { return double(units) / kUnitsPerInch; }
double unitsToPoints(double units) { return units * kPointsPerInch / kUnitsPerInch; }
double pointsToUnits(double points) { return points * kUnitsPerInch / kPointsPerInch; }

std::optional<int> parseLength(const QString& text)
{
    // A number needs a digit after its point, so ".5in" gives 5000 but "5.in" is no length. "20mm"
    // gives 7874 and "12pt" gives 1667. Unit names must be in lower case.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?\\d+(?:\\.\\d+)?|-?\\.\\d+)\\s*(in|mm|pt)?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("in"))
        return inchesToUnits(number);
    if (unit == QLatin1String("mm"))
        return inchesToUnits(number / 25.4);
    if (unit == QLatin1String("pt"))
        return int(std::lround(pointsToUnits(number)));
    // "12.0" passes as 12, while "12.5" without a unit is refused.
    if (number != std::floor(number))
        return std::nullopt;  // units are whole ten-thousandths
    return int(number);
}

QRectF UnitScale::toDevice(const QRect& r) const
{
    // Width and height are scaled themselves, not taken from the right and bottom edges, which
    // QRect puts one unit short.
    return QRectF(toDevice(r.x()), toDevice(r.y()), toDevice(r.width()), toDevice(r.height()));
}

QSizeF UnitScale::toDevice(const QSize& s) const
{
    return QSizeF(toDevice(s.width()), toDevice(s.height()));
}

}  // namespace orl::report
