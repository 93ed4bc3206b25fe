/*
 * Converts between a layout's stored code, a letter and a digit, and its running number across the
 * gallery pages. For numbers that carry a valid code, codeAt undoes placeOf.
 */
#include "book/booklayouts.h"

namespace orl::book {

namespace {

// Letters A to D carry digits 1..7, E only 1..4.
int lastDigitOf(QChar letter) { return letter == u'E' ? 4 : 7; }

}  // namespace

std::optional<LayoutPlace> placeOf(const QString& code)
{
    // Only the first two characters count. "a1", "A0" and "E5" all give nullopt.
    if (code.size() < 2)
        return std::nullopt;
    const QChar letter = code.at(0);
    const QChar digit = code.at(1);
    if (letter < u'A' || letter > u'E' || digit < u'1' || digit > u'9')
        return std::nullopt;
    const int row = letter.unicode() - u'A';
    const int d = digit.unicode() - u'0';
    if (d > lastDigitOf(letter))
        return std::nullopt;
    // "B3" has row 1, so its number is kThumbnailsPerGalleryPage + 3, on gallery page 2.
    return LayoutPlace{kThumbnailsPerGalleryPage * row + d, row + 1, d};
}

QString codeAt(int number)
{
    if (number < 1 || number > kLayoutCount)
        return {};
    // Numbers start at 1; subtracting 1 first keeps a page's last thumbnail on its own row.
    const int row = (number - 1) / kThumbnailsPerGalleryPage;
    const int digit = (number - 1) % kThumbnailsPerGalleryPage + 1;
    return QString(QChar(u'A' + row)) + QString::number(digit);
}

QString reportLayoutOf(int number) { return QStringLiteral("book%1").arg(number); }

}  // namespace orl::book
