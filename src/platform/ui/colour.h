/*
 * Packs three channels of 0 to 255 into one int and splits it again; the QColor conversions go
 * through the same two functions, so the channel order is set in one place.
 */
#pragma once
// Colour numbers: red + 256*green + 65536*blue, as the tables and pickers use.

#include <QColor>

namespace orl::ui {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr int colorNumber(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int colorNumber(const Rgb& c) { return colorNumber(c.red, c.green, c.blue); }
constexpr Rgb splitColor(int number)
{
    // Blue is not reduced, so the number must lie within 0 to 16777215: 16776960 gives 0, 255,
    // 255.
    return {number % 256, (number / 256) % 256, number / 65536};
}

inline QColor toQColor(int number)
{
    const Rgb c = splitColor(number);
    return QColor(c.red, c.green, c.blue);
}
inline int fromQColor(const QColor& c) { return colorNumber(c.red(), c.green(), c.blue()); }

constexpr int kWhite = colorNumber(255, 255, 255);
constexpr int kCyan = colorNumber(0, 255, 255);

}  // namespace orl::ui
