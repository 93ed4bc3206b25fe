/*
 * Builds the part of an order's file name that tells which page the file is, and joins it with the
 * project name. Wall calendar parts begin with a for the cover, b to m for January to December and
 * n for the back cover, so names sorted by letter follow the calendar.
 */
#include "order/orderfilenames.h"

#include <array>

namespace orl::order {

namespace {

struct MonthWords {
    const char* english;
    const char* shortWord;
    const char* fullWord;
};

constexpr std::array<MonthWords, 12> kMonths{{
    {"January", "jan", "january"},
    {"February", "feb", "february"},
    {"March", "mar", "march"},
    {"April", "apr", "april"},
    {"May", "may", "may"},
    {"June", "jun", "june"},
    {"July", "jul", "july"},
    {"August", "aug", "august"},
    {"September", "sep", "september"},
    {"October", "oct", "october"},
    {"November", "nov", "november"},
    {"December", "dec", "december"},
}};

const MonthWords& words(int month)
{
    // A month outside 1 to 12 stops a debug build here; otherwise the modulo turns 0 into December
    // and 13 into January instead of reading outside the table.
    Q_ASSERT(month >= 1 && month <= 12);
    return kMonths[static_cast<size_t>((month - 1 + 12) % 12)];
}

QString letterAfterB(int places) { return QString(QChar(u'b' + places)); }

}  // namespace

std::optional<int> monthFromEnglishName(const QString& name)
{
    // Only outer blanks are forgiven: letter case counts, so "march" gives no month.
    const QString trimmed = name.trimmed();
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (trimmed == QLatin1String(kMonths[i].english))
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

QString monthLetter(int month) { return letterAfterB(month - 1); }

QString monthShortWord(int month) { return QString::fromLatin1(words(month).shortWord); }

QString monthFullWord(int month) { return QString::fromLatin1(words(month).fullWord); }

QString rotationLetter(int month, int startMonth)
{
    // The start month gets b. For March in a calendar from November, (3 - 11) % 12 is -8 and
    // adding 12 gives 4, so f; without the addition the letter would fall before b.
    return letterAfterB(((month - startMonth) % 12 + 12) % 12);
}

QString wallCoverPart() { return QStringLiteral("acover"); }

QString wallPhotoPart(int month) { return monthLetter(month) + monthShortWord(month) + "image"; }

// The z sorts the dates page behind the month's photo page: bjanimage, bjanzdates.
QString wallDatesPart(int month) { return monthLetter(month) + monthShortWord(month) + "zdates"; }

QString wallBackCoverPart() { return QStringLiteral("nbackcover"); }

QString annualPart() { return QStringLiteral("annual"); }

QString cdMonthCardPart(int month) { return monthLetter(month) + monthFullWord(month) + "cd"; }

QString cdMonthCardRemotePart(int month) { return monthLetter(month) + monthShortWord(month) + "cd"; }

QString cdBackTextPart(int month) { return monthLetter(month) + monthShortWord(month) + "cdtxt"; }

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

}  // namespace orl::order
