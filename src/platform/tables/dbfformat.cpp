/*
 * Translates between a table file's header bytes and a Layout, refusing what does not add up.
 * Reading goes through parseLayout, which checks each descriptor while it sums the field widths,
 * then holds the stated header and record lengths against those sums. Creating goes through
 * layoutFor, which checks a Schema by the same width rules and computes the lengths itself;
 * headerBytes then writes that Layout out. Both ways fail by throwing TableError with the table's
 * path, so a Layout that is returned has passed its checks.
 */
#include "platform/tables/dbfformat.h"

#include "platform/tables/table.h"

#include <QtEndian>
#include <algorithm>
#include <set>

namespace orl::tables::dbf {

namespace {

// Visual FoxPro keeps a 263-byte back-link area after the terminator; some
// writers of FoxPro tables keep one too.
constexpr int backlinkSize = 263;

// The dBase IV versions 0x8B and 0x8E are not listed, so a header of theirs that is 263 bytes too
// long is refused as damaged.
bool mayKeepBacklink(std::uint8_t version)
{
    switch (version) {
    case 0x30: case 0x31: case 0x32: case 0xF5: case 0xFB: return true;
    default: return false;
    }
}

// Never returns, so the callers go on below a failed check without an else and may rely on what
// was checked.
[[noreturn]] void damaged(const QString& path, const QString& what)
{
    throw TableError(QStringLiteral("Table %1 is damaged: %2").arg(path, what).toStdString());
}

[[noreturn]] void badDefinition(const QString& path, const QString& what)
{
    throw TableError(QStringLiteral("Cannot create table %1: %2").arg(path, what).toStdString());
}

bool knownType(char type)
{
    switch (type) {
    case 'C': case 'N': case 'L': case 'D': case 'M': return true;
    default: return false;
    }
}

bool knownVersion(std::uint8_t version)
{
    switch (version) {
    case versionPlain: case versionWithMemo:
    case 0x30: case 0x31: case 0x32:  // Visual FoxPro
    case 0xF5: case 0xFB:             // FoxPro with memo
    case 0x8B: case 0x8E:             // dBase IV with memo
        return true;
    default:
        return false;
    }
}

// The field type our tables use for another program's type byte; 0 when unknown.
char mappedForeignType(char stored)
{
    // The numeric types all become 'N' here; how their bytes are read still depends on the stored
    // type, which parseLayout keeps in storedTypes.
    switch (stored) {
    case 'I': case 'F': case 'B': case 'Y': return 'N';
    case 'T': return 'D';
    default: return knownType(stored) ? stored : 0;
    }
}

// The fixed widths of other programs' binary fields; 0 when not fixed.
int fixedForeignWidth(char stored)
{
    switch (stored) {
    case 'I': return 4;
    case 'B': case 'Y': case 'T': return 8;
    default: return 0;
    }
}

// The width rule of a type; empty when the width is allowed.
QString widthProblem(const Field& field)
{
    switch (field.type) {
    case FieldType::Text:
        if (field.width < 1 || field.width > maxTextWidth)
            return QStringLiteral("text field %1 has width %2 (1 to 254 allowed)").arg(field.name).arg(field.width);
        return {};
    case FieldType::Number:
        if (field.width < 1 || field.width > maxNumberWidth)
            return QStringLiteral("number field %1 has width %2 (1 to 20 allowed)").arg(field.name).arg(field.width);
        // Decimals need room for the point and one digit before it: width 5 allows 3 decimals
        // ("0.123"), and widths 1 and 2 allow none.
        if (field.decimals < 0 || (field.decimals > 0 && field.decimals > field.width - 2))
            return QStringLiteral("number field %1 has %2 decimals in width %3")
                .arg(field.name).arg(field.decimals).arg(field.width);
        return {};
    case FieldType::Logical:
        return field.width == 1 ? QString() : QStringLiteral("logical field %1 has width %2, not 1").arg(field.name).arg(field.width);
    case FieldType::Date:
        return field.width == 8 ? QString() : QStringLiteral("date field %1 has width %2, not 8").arg(field.name).arg(field.width);
    case FieldType::Memo:
        return field.width == 10 ? QString() : QStringLiteral("memo field %1 has width %2, not 10").arg(field.name).arg(field.width);
    }
    // Reached only by a type value outside the enumerators, since each case above returns.
    return QStringLiteral("field %1 has an unknown type").arg(field.name);
}

void computeOffsets(Layout& layout)
{
    layout.offsets.clear();
    // Offset 0 is the deletion flag. Fields of width 10 and 5 get the offsets 1 and 11, and
    // sumOfWidths gives 16 for the same record.
    int offset = 1;
    for (const Field& field : layout.fields) {
        layout.offsets.push_back(offset);
        offset += field.width;
    }
}

int sumOfWidths(const Layout& layout)
{
    int sum = 1;
    for (const Field& field : layout.fields)
        sum += field.width;
    return sum;
}

}  // namespace

bool Layout::isForeign() const
{
    // Foreign means a version byte other than the two that layoutFor assigns. In parseLayout this
    // opens the way to the extra field types, hidden fields and four-byte memo numbers.
    return version != versionPlain && version != versionWithMemo;
}

MemoFormat Layout::memoFormat() const
{
    // The answer comes from the version byte alone, so a table without memo fields gets a format
    // too; hasMemo tells whether there is a memo field.
    switch (version) {
    case 0x8B: case 0x8E: return MemoFormat::DbaseFour;
    case 0x30: case 0x31: case 0x32: case 0xF5: case 0xFB: return MemoFormat::FoxPro;
    default: return MemoFormat::DbaseThree;
    }
}

bool Layout::hasMemo() const
{
    for (const Field& field : fields)
        if (field.type == FieldType::Memo)
            return true;
    return false;
}

Layout parseLayout(const QByteArray& bytes, const QString& path)
{
    // Must come before the fixed header fields are read through raw, which reach up to offset 29.
    if (bytes.size() < headerSize)
        damaged(path, QStringLiteral("the file is %1 bytes long, shorter than the 32-byte header").arg(bytes.size()));
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    Layout layout;
    layout.version = raw[offVersion];
    const int year = raw[offUpdated] + 1900;
    // An impossible month or day gives an invalid date and no error; countBytes puts today's date
    // in place of such a date.
    layout.updated = QDate(year, raw[offUpdated + 1], raw[offUpdated + 2]);
    layout.recordCount = qFromLittleEndian<quint32>(raw + offRecordCount);
    layout.headerLength = qFromLittleEndian<quint16>(raw + offHeaderLength);
    layout.recordLength = qFromLittleEndian<quint16>(raw + offRecordLength);
    layout.languageDriver = raw[offLanguage];

    if (!knownVersion(layout.version))
        throw TableError(QStringLiteral("%1 is not a table this program can read (version byte 0x%2)")
                             .arg(path).arg(layout.version, 2, 16, QLatin1Char('0')).toStdString());
    const bool foreign = layout.isForeign();
    // The least possible header is the 32 bytes and the terminator, 33 in all.
    if (layout.headerLength < headerSize + 1)
        damaged(path, QStringLiteral("the header length %1 is too short").arg(layout.headerLength));

    // Descriptors run until the terminator, within the stated header length.
    const int limit = std::min<qsizetype>(layout.headerLength, bytes.size());
    int at = headerSize;
    int offset = 1;  // after the deletion flag
    std::set<QString> names;
    // The loop ends at the terminator or by throwing. The limit is the smaller of the stated
    // header length and the bytes at hand, so neither a header length that is too large nor a
    // short file leads to reads past the end.
    while (true) {
        // Tested before the room for a whole descriptor, because the terminator is a single byte
        // and may be the last one within the limit.
        if (at < limit && bytes[at] == descriptorEnd)
            break;
        if (at + descriptorSize > limit)
            damaged(path, QStringLiteral("the field descriptors have no terminator within the header length %1")
                              .arg(layout.headerLength));
        Field field;
        const QByteArray name = bytes.mid(at + offFieldName, 11);
        // The name ends at the first NUL, or takes all 11 bytes when there is none. Lower case
        // makes the duplicate test below ignore letter case, so "NAME" and "name" collide.
        field.name = QString::fromLatin1(name.left(name.indexOf('\0') < 0 ? 11 : name.indexOf('\0'))).trimmed().toLower();
        const char stored = bytes[at + offFieldType];
        field.width = raw[at + offFieldWidth];
        field.decimals = raw[at + offFieldDecimals];
        // A hidden system field (such as the null flags) holds no user value.
        if (foreign && (stored == '0' || (raw[at + offFieldFlags] & 0x01))) {
            // The hidden field still takes up space in each record. Without its width the later
            // offsets would be too small and the record length check at the end would fail.
            offset += field.width;
            at += descriptorSize;
            continue;
        }
        if (field.name.isEmpty())
            damaged(path, QStringLiteral("field %1 has no name").arg(layout.fields.size() + 1));
        // The extra types count only in a foreign table: an 'I' field under version 0x03 is
        // damage, not a number.
        const char type = foreign ? mappedForeignType(stored) : (knownType(stored) ? stored : 0);
        if (!type)
            damaged(path, QStringLiteral("field %1 has the unknown type '%2'")
                              .arg(field.name, QString::fromLatin1(QByteArray(1, stored))));
        // The enumerators of FieldType have the type letters as their values, so the checked
        // letter converts directly.
        field.type = static_cast<FieldType>(type);
        // The order of these steps matters: currency gets its 4 decimals first, then integers and
        // the other field types are set to 0, and the cap comes last. A 'Y' field of width 8 has a
        // cap of 6 and keeps its 4; a 'B' field stating 9 decimals ends with 6.
        if (stored == 'Y')
            field.decimals = 4;  // currency keeps ten-thousandths
        if (field.type != FieldType::Number || stored == 'I')
            field.decimals = 0;
        // Other writers' decimals are taken as they come; only widths must hold.
        if (field.type == FieldType::Number)
            field.decimals = std::min(field.decimals, std::max(0, field.width - 2));
        if (const int fixed = fixedForeignWidth(stored); fixed && field.width != fixed)
            damaged(path, QStringLiteral("field %1 of type '%2' has width %3, not %4")
                              .arg(field.name, QString::fromLatin1(QByteArray(1, stored))).arg(field.width).arg(fixed));
        // Visual FoxPro keeps memo block numbers in four binary bytes.
        const bool binaryMemo = foreign && field.type == FieldType::Memo && field.width == 4;
        // Fields with a fixed binary width were checked just above and four-byte memo numbers are
        // allowed as they are, so the text width rules do not apply to them.
        if (const QString problem = widthProblem(field); !problem.isEmpty() && !fixedForeignWidth(stored) && !binaryMemo)
            damaged(path, problem);
        if (!names.insert(field.name).second)
            damaged(path, QStringLiteral("field %1 appears twice").arg(field.name));
        // The three vectors grow together, so one index serves a field, its offset and its stored
        // type. Hidden fields are in none of them.
        layout.fields.push_back(field);
        layout.offsets.push_back(offset);
        layout.storedTypes.push_back(stored);
        offset += field.width;
        at += descriptorSize;
    }
    // Counted from the bytes walked and not from layout.fields, because hidden fields have
    // descriptors too. Three descriptors give an expected header of 32 + 96 + 1 = 129 bytes, or
    // 392 with the back-link area.
    const int descriptors = (at - headerSize) / descriptorSize;
    // Any other length would read every row shifted by the difference.
    const int expected = headerSize + descriptorSize * descriptors + 1;
    const bool backlinked = mayKeepBacklink(layout.version) && layout.headerLength == expected + backlinkSize;
    if (layout.headerLength != expected && !backlinked)
        damaged(path, QStringLiteral("the header length %1 does not match its %2 field descriptors (%3 expected)")
                          .arg(layout.headerLength).arg(descriptors).arg(expected));
    if (layout.fields.empty())
        damaged(path, QStringLiteral("it has no fields"));
    // By now the offset is the deletion flag plus the widths of all fields, hidden ones included,
    // which is the length of a whole record.
    if (layout.recordLength != offset)
        damaged(path, QStringLiteral("the record length %1 does not match the field widths (%2 expected)")
                          .arg(layout.recordLength).arg(offset));
    return layout;
}

Layout layoutFor(const Schema& schema, const QString& path)
{
    Layout layout;
    std::set<QString> names;
    // A copy, since the name and the decimals are normalised below and the caller's schema must
    // stay as it is.
    for (Field field : schema.fields) {
        field.name = field.name.toLower();
        // isLetter alone would accept letters such as "é"; the test for codes below 0x80 over the
        // whole name keeps it to ASCII, which survives the Latin-1 conversion in headerBytes.
        const bool nameOk = !field.name.isEmpty() && field.name.size() <= maxNameLength && field.name[0].isLetter()
                            && std::all_of(field.name.begin(), field.name.end(), [](QChar c) {
                                   return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
                               });
        if (!nameOk)
            badDefinition(path, QStringLiteral("the field name \"%1\" is not 1 to 10 letters, digits or _, "
                                               "beginning with a letter").arg(field.name));
        if (!names.insert(field.name).second)
            badDefinition(path, QStringLiteral("field %1 appears twice").arg(field.name));
        if (!knownType(static_cast<char>(field.type)))
            badDefinition(path, QStringLiteral("field %1 has an unknown type").arg(field.name));
        // Cleared before the width check, so stray decimals on a text or date field are dropped
        // and not reported.
        if (field.type != FieldType::Number)
            field.decimals = 0;
        if (const QString problem = widthProblem(field); !problem.isEmpty())
            badDefinition(path, problem);
        layout.fields.push_back(field);
    }
    if (layout.fields.empty())
        badDefinition(path, QStringLiteral("a table needs at least one field"));
    // hasMemo looks at layout.fields, so the version can be chosen only after the loop has filled
    // them.
    layout.version = layout.hasMemo() ? versionWithMemo : versionPlain;
    layout.updated = QDate::currentDate();
    layout.headerLength = headerSize + descriptorSize * int(layout.fields.size()) + 1;
    layout.recordLength = sumOfWidths(layout);
    // The header stores the record length in 16 bits, and a larger value would be cut off there.
    // Text fields of width 254 reach the limit at 258 of them: 1 + 258 * 254 = 65533, and one more
    // is refused.
    if (layout.recordLength > 0xFFFF)
        badDefinition(path, QStringLiteral("the record length %1 is above 65535").arg(layout.recordLength));
    computeOffsets(layout);
    for (const Field& field : layout.fields)
        layout.storedTypes.push_back(static_cast<char>(field.type));
    return layout;
}

QByteArray countBytes(const QDate& updated, std::uint32_t count)
{
    QByteArray bytes(7, '\0');
    auto* raw = reinterpret_cast<uchar*>(bytes.data());
    const QDate date = updated.isValid() ? updated : QDate::currentDate();
    // One byte counts years from 1900, so 2024 is stored as 124; years after 2155 stay at 255 and
    // years before 1900 at 0.
    raw[0] = static_cast<uchar>(std::clamp(date.year() - 1900, 0, 255));
    raw[1] = static_cast<uchar>(date.month());
    raw[2] = static_cast<uchar>(date.day());
    // Position 3 here is offRecordCount in the file, as these bytes start at offUpdated.
    qToLittleEndian<quint32>(count, raw + 3);
    return bytes;
}

QByteArray headerBytes(const Layout& layout)
{
    // Zero filling supplies the NUL padding of the field names and leaves the bytes not set below
    // at 0.
    QByteArray bytes(layout.headerLength, '\0');
    auto* raw = reinterpret_cast<uchar*>(bytes.data());
    raw[offVersion] = layout.version;
    // Seven bytes replace seven, so the header keeps its length and the positions after it do not
    // move.
    bytes.replace(offUpdated, 7, countBytes(layout.updated, layout.recordCount));
    qToLittleEndian<quint16>(quint16(layout.headerLength), raw + offHeaderLength);
    qToLittleEndian<quint16>(quint16(layout.recordLength), raw + offRecordLength);
    raw[offLanguage] = layout.languageDriver;
    int at = headerSize;
    for (const Field& field : layout.fields) {
        const QByteArray name = field.name.toUpper().toLatin1().left(maxNameLength);
        bytes.replace(at + offFieldName, name.size(), name);
        bytes[at + offFieldType] = static_cast<char>(field.type);
        raw[at + offFieldWidth] = static_cast<uchar>(field.width);
        raw[at + offFieldDecimals] = static_cast<uchar>(field.decimals);
        at += descriptorSize;
    }
    // With a layout from layoutFor this is the last byte of the header: four fields put it at 32 +
    // 4 * 32 = 160 of 161 bytes.
    bytes[at] = descriptorEnd;
    return bytes;
}

QByteArray blankRecord(const Layout& layout)
{
    // The first blank doubles as the live flag. The codecs read blank fields as empty text, 0,
    // false, no date and no memo, so the record needs no further filling.
    return QByteArray(layout.recordLength, ' ');
}

}  // namespace orl::tables::dbf
