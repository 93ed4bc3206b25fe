/*
 * Splits the answer at its first two commas; a missing part keeps the default of its PickedFont
 * member, and later commas stay in the letters.
 */
#include "platform/ui/fontanswer.h"

#include <QRegularExpression>

namespace orl::ui {

namespace {

// The leading number of a text; 0 when the text does not start with one.
double leadingNumber(const QString& text)
{
    // Anchored at the start, so "12pt" gives 12 and "pt12" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace

PickedFont parseFontAnswer(const QString& answer)
{
    PickedFont picked;
    if (answer.isEmpty()) {
        picked.letters = QStringLiteral("N");
        return picked;
    }
    const qsizetype first = answer.indexOf(u',');
    if (first < 0) {
        picked.face = answer;
        return picked;
    }
    picked.face = answer.left(first);
    const qsizetype second = answer.indexOf(u',', first + 1);
    // For "Arial,12,B" the commas are at 5 and 8, so mid(6, 2) is "12".
    picked.size = leadingNumber(second < 0 ? answer.mid(first + 1) : answer.mid(first + 1, second - first - 1));
    if (second >= 0)
        picked.letters = answer.mid(second + 1);
    return picked;
}

}  // namespace orl::ui
