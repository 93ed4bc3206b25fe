#include "platform/report/textfit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace orl::report {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
constexpr int kSearchSteps = 10;
// Rounding in glyph metrics must not turn a fitting text into a cut one.
constexpr double kSlack = 0.01;

QFont atSize(QFont font, double size)
{
    font.setPointSizeF(size);
    return font;
}

int linesThatFit(const QFontMetricsF& m, double height)
{
    if (height + kSlack < m.height())
        return 0;
    return 1 + int(std::floor((height + kSlack - m.height()) / m.lineSpacing()));
}

bool fits(const QStringList& lines, const QFontMetricsF& m, const QSizeF& box)
{
    if (lines.size() > linesThatFit(m, box.height()))
        return false;
    for (const QString& line : lines)
        if (m.horizontalAdvance(line) > box.width() + kSlack)
            return false;
    return true;
}

// The longest start of `text`, cut after a whole word, that fits `width`
// with the ellipsis. The size is chosen so that one word always fits; a
// first word that still does not is the last resort, cut.
QString endAtWord(const QString& text, const QFontMetricsF& m, double width)
{
    if (m.horizontalAdvance(text.simplified()) <= width + kSlack)
        return text.simplified();  // all of it, on one line
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    QString kept;
    for (const QString& word : words) {
        const QString longer = kept.isEmpty() ? word : kept + u' ' + word;
        if (m.horizontalAdvance(longer + kEllipsis) > width + kSlack)
            break;
        kept = longer;
    }
    if (!kept.isEmpty())
        return kept + kEllipsis;
    return m.elidedText(words.value(0), Qt::ElideRight, width);
}

FittedText shortened(const QString& text, const QFont& font, const QSizeF& box, bool wrap, QPaintDevice* device)
{
    const QFontMetricsF m(font, device);
    FittedText out{font.pointSizeF(), layLines(text, font, box.width(), wrap, device), false};
    const int room = std::max(1, linesThatFit(m, box.height()));
    if (out.lines.size() > room) {
        // The last line that fits takes the rest of the text, cut at a word.
        QStringList rest = out.lines.mid(room - 1);
        out.lines = out.lines.mid(0, room - 1);
        out.lines << endAtWord(rest.join(u' '), m, box.width());
        out.shortened = true;
    }
    for (QString& line : out.lines) {
        if (m.horizontalAdvance(line) > box.width() + kSlack) {
            line = endAtWord(line, m, box.width());
            out.shortened = true;
        }
    }
    return out;
}

// The words a line may start with: every word of a wrapped text, the first
// of each paragraph of one that is not.
QStringList lineStarts(const QString& text, bool wrap)
{
    QStringList words;
    for (const QString& paragraph : text.split(u'\n')) {
        const QStringList own = paragraph.split(u' ', Qt::SkipEmptyParts);
        if (wrap)
            words << own;
        else if (!own.isEmpty())
            words << own.first();
    }
    return words;
}

}  // namespace

QStringList layLines(const QString& text, const QFont& font, double width, bool wrap, QPaintDevice* device)
{
    const QFontMetricsF m(font, device);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (!wrap) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || m.horizontalAdvance(longer) <= width + kSlack) {
                line = longer;
            } else {
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    return lines;
}

QStringList balancedLines(const QString& text, const QFont& font, double width, QPaintDevice* device)
{
    const QStringList widest = layLines(text, font, width, true, device);
    double low = 0, high = width;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (layLines(text, font, middle, true, device).size() > widest.size() ? low : high) = middle;
    }
    const QStringList even = layLines(text, font, high, true, device);
    return even.size() == widest.size() ? even : widest;
}

FittedText setText(const QString& text, QFont font, const QSizeF& box, bool wrap, double pointSize,
                   QPaintDevice* device)
{
    font = atSize(font, pointSize);
    const QStringList lines = layLines(text, font, box.width(), wrap, device);
    if (fits(lines, QFontMetricsF(font, device), box))
        return {pointSize, lines, false};
    return shortened(text, font, box, wrap, device);
}

FittedText fitText(const QString& text, QFont font, const QSizeF& box, bool wrap, double floorSize,
                   QPaintDevice* device)
{
    const double wanted = font.pointSizeF();
    auto fitsAt = [&](double size) {
        const QFont f = atSize(font, size);
        return fits(layLines(text, f, box.width(), wrap, device), QFontMetricsF(f, device), box);
    };
    if (fitsAt(wanted))
        return setText(text, font, box, wrap, wanted, device);
    // A box lower than one line at the floor gets the size one line fits,
    // and a word too wide for the box at the floor the size it fits with the
    // ellipsis after it: a word is never cut.
    const QStringList starts = lineStarts(text, wrap);
    auto roomAt = [&](double size) {
        const QFontMetricsF m(atSize(font, size), device);
        if (box.height() > 0 && m.height() > box.height())
            return false;
        for (const QString& word : starts)
            if (m.horizontalAdvance(word + kEllipsis) > box.width() + kSlack)
                return false;
        return true;
    };
    double low = std::min(floorSize, wanted);
    while (low > 0.5 && !roomAt(low))
        low *= 0.9;
    if (!fitsAt(low))
        return setText(text, font, box, wrap, low, device);
    double high = wanted;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return setText(text, font, box, wrap, low, device);
}

}  // namespace orl::report
