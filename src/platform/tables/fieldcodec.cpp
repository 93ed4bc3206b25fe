/*
 * Converts single fields between their bytes in a record and values. Decoding is lenient:
 * unreadable numbers, dates and memo numbers come back as 0 or a null date. Storing is strict:
 * toNumber and toDate turn what a caller passes into a typed value, encodeNumber makes the
 * fixed-width bytes, and these three throw TableError on what they cannot store. The decoders take
 * bare pointers and rely on the caller for enough bytes behind them.
 */
#include "platform/tables/fieldcodec.h"

#include "platform/tables/datetext.h"
#include "platform/tables/table.h"

#include <QDateTime>
#include <QtEndian>
#include <cstring>
#include <cmath>

namespace orl::tables::codec {

namespace {

[[noreturn]] void cannotStore(const QString& where, const Field& field, const QString& why)
{
    throw TableError(QStringLiteral("Cannot store into %1 field %2: %3").arg(where, field.name, why).toStdString());
}

QByteArray rightAligned(const QByteArray& text, int width)
{
    // The text must not be longer than the width; encodeNumber checks this before it calls.
    return QByteArray(width - text.size(), ' ') + text;
}

QByteArray trimmedBytes(const char* bytes, int width)
{
    return QByteArray(bytes, width).trimmed();
}

}  // namespace

QString decodeText(const char* bytes, int width, const TextCodec& text, bool* undecodable)
{
    QString value = text.decode(bytes, width, undecodable);
    // Some writers pad with NULs instead of blanks.
    for (QChar& c : value)
        if (c.isNull())
            c = u' ';
    return value;
}

double decodeNumber(const char* bytes, int width)
{
    bool ok = false;
    // A decimal comma is accepted, so "12,5" reads as 12.5.
    const double value = trimmedBytes(bytes, width).replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;  // blank or "****" reads as 0
}

bool decodeLogical(char byte)
{
    return byte == 'T' || byte == 't' || byte == 'Y' || byte == 'y';
}

QDate decodeDate(const char* bytes)
{
    return QDate::fromString(QString::fromLatin1(bytes, 8), QStringLiteral("yyyyMMdd"));
}

double decodeStoredNumber(char stored, const char* bytes, int width)
{
    switch (stored) {
    case 'I': return qFromLittleEndian<qint32>(bytes);
    case 'B': {
        const double value = qFromLittleEndian<double>(bytes);
        return std::isfinite(value) ? value : 0.0;
    }
    // A stored 125000 is 12.5.
    case 'Y': return double(qFromLittleEndian<qint64>(bytes)) / 10000.0;
    default: return decodeNumber(bytes, width);
    }
}

QDate decodeStoredDate(char stored, const char* bytes)
{
    if (stored != 'T')
        return decodeDate(bytes);
    // The first four bytes hold the day; the time of day in the other four is dropped.
    const qint32 day = qFromLittleEndian<qint32>(bytes);
    // Eight blanks need their own test: as an integer, four of them make a large positive day
    // number.
    if (day <= 0 || QByteArrayView(bytes, 8) == QByteArrayView("        "))
        return {};  // no date
    return QDate::fromJulianDay(day);
}

bool isBinary(char stored)
{
    return stored == 'I' || stored == 'B' || stored == 'Y' || stored == 'T';
}

std::optional<std::uint32_t> storedMemoBlock(const char* bytes, int width)
{
    if (width == 4)
        return qFromLittleEndian<quint32>(bytes);
    int at = 0;
    while (at < width && (bytes[at] == ' ' || bytes[at] == '\0'))
        ++at;
    std::uint64_t block = 0;
    bool digits = false;
    for (; at < width && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        block = block * 10 + std::uint64_t(bytes[at] - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow however long the field is;
        // 4294967295 is the largest number accepted.
        if (block > 0xFFFFFFFFu)
            return std::nullopt;
        digits = true;
    }
    while (at < width && (bytes[at] == ' ' || bytes[at] == '\0'))
        ++at;
    // Something other than padding follows the digits, as in "12 3". A field of nothing but
    // padding passes and gives 0.
    if (at < width)
        return std::nullopt;
    return digits ? std::uint32_t(block) : 0;
}


// A damaged field and an empty one both give 0 here; storedMemoBlock tells them apart.
std::uint32_t decodeMemoBlock(const char* bytes, int width) { return storedMemoBlock(bytes, width).value_or(0); }

QByteArray encodeText(const QString& value, int width, const TextCodec& text)
{
    QByteArray bytes = text.encodeCut(value, width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QByteArray encodeNumber(double value, const Field& field, const QString& where)
{
    if (!std::isfinite(value))
        cannotStore(where, field, QStringLiteral("the value is not a finite number"));
    // Values that would round to zero lose their sign: with 2 decimals, -0.004 is stored as
    // "0.00".
    if (std::abs(value) < 0.5 * std::pow(10.0, -field.decimals))
        value = 0.0;  // no "-0.00"
    const QByteArray text = QByteArray::number(value, 'f', field.decimals);
    // The sign and the point count too: -12.5 with 2 decimals is "-12.50" and needs width 6.
    if (text.size() > field.width)
        cannotStore(where, field, QStringLiteral("%1 does not fit in %2 characters").arg(QString::fromLatin1(text)).arg(field.width));
    return rightAligned(text, field.width);
}

QByteArray encodeLogical(bool value)
{
    return QByteArray(1, value ? 'T' : 'F');
}

QByteArray encodeDate(const QDate& value)
{
    // Only years of four digits fit the eight bytes; other dates are stored as blank, without an
    // error.
    if (!value.isValid() || value.year() < 1 || value.year() > 9999)
        return QByteArray(8, ' ');
    return value.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

void writeMemoBlock(char* out, std::uint32_t block, int width)
{
    std::memset(out, ' ', size_t(width));
    // Digits are filled in from the right: block 42 in width 10 is eight blanks and "42". Block 0
    // skips the loop and leaves the field blank.
    for (int at = width - 1; block != 0 && at >= 0; --at, block /= 10)
        out[at] = char('0' + block % 10);
}

QByteArray encodeMemoBlock(std::uint32_t block, int width)
{
    if (block == 0)
        return QByteArray(width, ' ');
    return rightAligned(QByteArray::number(block), width);
}

double toNumber(const QVariant& value, const Field& field, const QString& where)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        // Unlike decodeNumber this takes no decimal comma, so "12,5" throws.
        const double number = text.toDouble(&ok);
        if (!ok)
            cannotStore(where, field, QStringLiteral("\"%1\" is not a number").arg(text));
        return number;
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (!value.isValid() || value.isNull())
        return 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        cannotStore(where, field, QStringLiteral("the value is not a number"));
    return number;
}

bool toLogical(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // Single letters follow the rule for stored bytes, so "y" is true, but the word "yes" is
        // false.
        return text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1"
               || (text.size() == 1 && decodeLogical(text[0].toLatin1()));
    }
    return value.toBool();
}

QDate toDate(const QVariant& value, const Field& field, const QString& where)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString: {
        const QString text = value.toString();
        // This is what formatDateText gives for a null date once trimmed, in both year widths, so
        // an empty date mask is stored as no date.
        if (text.trimmed().isEmpty() || text.trimmed() == u"/  /")
            return {};
        const QDate date = parseDateText(text);
        if (!date.isValid())
            cannotStore(where, field, QStringLiteral("\"%1\" is not a date").arg(text));
        return date;
    }
    default:
        if (!value.isValid() || value.isNull())
            return {};
        cannotStore(where, field, QStringLiteral("the value is not a date"));
    }
}

QString toText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double) {
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 becomes "0.3".
        return QString::number(value.toDouble(), 'g', 15);
    }
    if (value.typeId() == QMetaType::QDate)
        return formatDateText(value.toDate(), YearDigits::Two);
    return value.toString();
}

QVariant emptyValue(FieldType type)
{
    switch (type) {
    case FieldType::Number: return 0.0;
    case FieldType::Logical: return false;
    case FieldType::Date: return QDate();
    case FieldType::Text:
    case FieldType::Memo: break;
    }
    // Text and memo fields leave the switch and share the empty string.
    return QString();
}

}  // namespace orl::tables::codec
