/*
 * Puts file names together from a month's letter, its English word and a product suffix, then
 * joins them with the project name. The letters b to m make plain alphabetical order follow the
 * months, with "acover" ahead of them and "nbackcover" behind.
 */
#include "platform/paths/pdfnames.h"

#include "platform/tables/englishmonths.h"

namespace orl::paths {

namespace {

// The month's English name in lower case; the file names use it whole or
// cut to three letters ("sep", "september").
QString lowerMonthName(int month)
{
    Q_ASSERT(month >= 1 && month <= 12);
    // Where asserts are compiled out, the added 12 makes month 0 read as December instead of index
    // -1.
    return tables::englishMonthNames().at((month - 1 + 12) % 12).toLower();
}

QString letterAfterB(int places) { return QString(QChar(u'b' + places)); }

}  // namespace

QString monthLetter(int month) { return letterAfterB(month - 1); }

QString monthShortWord(int month) { return lowerMonthName(month).left(3); }

QString monthFullWord(int month) { return lowerMonthName(month); }

QString rotationLetter(int month, int startMonth)
{
    // The remainder can be negative in C++, so 12 is added: month 2 with start month 9 gives -7,
    // then 5, the letter "g".
    return letterAfterB(((month - startMonth) % 12 + 12) % 12);
}

QString wallCoverPart() { return QStringLiteral("acover"); }

QString wallPhotoPart(int month) { return monthLetter(month) + monthShortWord(month) + "image"; }

// The "z" sorts a month's dates after its "image" file.
QString wallDatesPart(int month) { return monthLetter(month) + monthShortWord(month) + "zdates"; }

QString wallBackCoverPart() { return QStringLiteral("nbackcover"); }

QString annualPart() { return QStringLiteral("annual"); }

QString cdMonthCardPart(int month) { return monthLetter(month) + monthFullWord(month) + "cd"; }

QString cdMonthCardRemotePart(int month) { return monthLetter(month) + monthShortWord(month) + "cd"; }

QString cdBackTextPart(int month) { return monthLetter(month) + monthShortWord(month) + "cdtxt"; }

// Padding to two digits keeps page 7 ("pg07") ahead of page 10 in name order.
QString bookPageKind(int page) { return QStringLiteral("pg%1").arg(page, 2, 10, QChar('0')); }

QString cardKind() { return QStringLiteral("card"); }

QString posterKind() { return QStringLiteral("poster"); }

QString calendarFileName(const QString& part, const QString& project)
{
    return part + '.' + project.trimmed() + ".pdf";
}

QString projectFileName(const QString& project, const QString& kind)
{
    return project.trimmed() + '.' + kind + ".pdf";
}

}  // namespace orl::paths
