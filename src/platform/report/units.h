#pragma once
// The one home for lengths. Layouts measure in ten-thousandths of an inch
// ("units"); fonts in points; devices in pixels at their resolution.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace orl::report {

inline constexpr int kUnitsPerInch = 10000;
inline constexpr double kPointsPerInch = 72.0;

// Inches, millimetres or points to units.
int inchesToUnits(double inches);
double unitsToInches(int units);
double unitsToPoints(double units);
double pointsToUnits(double points);

// A length as a geometry source writes it: a bare number is units,
// "1.5in", "20mm" and "12pt" carry their unit. Empty when it is no length.
std::optional<int> parseLength(const QString& text);

// Maps units to the pixels of one device at dotsPerInch.
class UnitScale {
public:
    explicit UnitScale(double dotsPerInch = 96.0) : dpi_(dotsPerInch) {}
    double dotsPerInch() const { return dpi_; }

    double toDevice(double units) const { return units * dpi_ / kUnitsPerInch; }
    QRectF toDevice(const QRect& unitsRect) const;
    QSizeF toDevice(const QSize& unitsSize) const;
    // Pixels covered by a pen or font measured in points.
    double pointsToDevice(double points) const { return points * dpi_ / kPointsPerInch; }

private:
    double dpi_;
};

}  // namespace orl::report
