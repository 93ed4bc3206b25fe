#pragma once
// How a text fills its box: at its size when it fits; else at the largest
// size down to a floor at which it fits; else at the floor, as many whole
// lines as the box holds, the last one ending at a word with "…". A text
// is never cut through a line, a word or a glyph: a word wider than the box
// at the floor sets the text at the size that word fits.

#include "platform/report/layout.h"

#include <QFont>
#include <QSizeF>
#include <QStringList>

class QPaintDevice;

namespace orl::report {

struct FittedText {
    double pointSize = 0;  // as set on the font for the device measured
    QStringList lines;     // what is drawn, one entry per line
    bool shortened = false;
};

// The lines of `text` at `font`'s size: paragraphs at line breaks, and
// with `wrap` broken at blanks to `width`.
QStringList layLines(const QString& text, const QFont& font, double width, bool wrap, QPaintDevice* device);

// `font` carries the wanted size; `floorSize` is in the same points. The
// box is in the device's pixels.
FittedText fitText(const QString& text, QFont font, const QSizeF& box, bool wrap, double floorSize,
                   QPaintDevice* device);

// The lines of a wrapped text at `font`'s size, as many as at `width` but
// broken at the narrowest width that keeps their number, so they are even.
QStringList balancedLines(const QString& text, const QFont& font, double width, QPaintDevice* device);

// The lines at exactly `pointSize`, shortened as above when they do not fit.
FittedText setText(const QString& text, QFont font, const QSizeF& box, bool wrap, double pointSize,
                   QPaintDevice* device);

// A text object's font as it prints, without its size: the family its face
// maps to, its weight and slant.
QFont printedFont(const LayoutObject& o);
// The size it is set at when it fits, and the floor it shrinks to, in points.
double wantedPoints(const LayoutObject& o);
double floorPoints(const LayoutObject& o);

}  // namespace orl::report
