#pragma once
// The on-disk layout of a dBase III table file, described once:
//   32-byte header, 32-byte field descriptors, 0x0D, records, 0x1A.
// Each record is a deletion flag (' ' or '*') and the fields' fixed-width text.
// Tables of the FoxPro family and dBase IV, which an earlier edition may have
// written, are read too: their extra field types (binary numbers, date-times)
// map to our number and date fields, and their hidden system fields are skipped.

#include "platform/tables/schema.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace orl::tables::dbf {

constexpr int headerSize = 32;
constexpr int descriptorSize = 32;
constexpr char descriptorEnd = 0x0D;
constexpr char fileEnd = 0x1A;
constexpr char liveFlag = ' ';
constexpr char deletedFlag = '*';
constexpr std::uint8_t versionPlain = 0x03;
constexpr std::uint8_t versionWithMemo = 0x83;
constexpr int maxTextWidth = 254;
constexpr int maxNumberWidth = 20;
constexpr int maxNameLength = 10;

// Offsets inside the 32-byte header.
constexpr int offVersion = 0;
constexpr int offUpdated = 1;      // YY MM DD, YY counted from 1900
constexpr int offRecordCount = 4;  // uint32, little-endian
constexpr int offHeaderLength = 8; // uint16
constexpr int offRecordLength = 10;// uint16
constexpr int offLanguage = 29;

// Offsets inside a field descriptor.
constexpr int offFieldName = 0;    // 11 bytes, NUL padded
constexpr int offFieldType = 11;
constexpr int offFieldWidth = 16;
constexpr int offFieldDecimals = 17;
constexpr int offFieldFlags = 18;  // FoxPro: 0x01 a hidden system field

// Where a table's texts of memo fields are kept, by the table's version.
enum class MemoFormat {
    DbaseThree,  // .dbt, texts ended by 0x1A
    DbaseFour,   // .dbt, texts headed by their length
    FoxPro,      // .fpt, big-endian block size and text lengths
};

struct Layout {
    std::uint8_t version = versionPlain;
    QDate updated;
    std::uint32_t recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    std::uint8_t languageDriver = 0;
    std::vector<Field> fields;
    std::vector<int> offsets;  // of each field inside a record, after the flag
    // Each field's type byte on disk; differs from the field's type for
    // other programs' types (I, B, Y and F are numbers, T is a date).
    std::vector<char> storedTypes;

    bool hasMemo() const;
    // A table of another program: read, never written.
    bool isForeign() const;
    MemoFormat memoFormat() const;
};

// Checks a file's header and descriptors before anything trusts them and
// says exactly what is wrong, naming `path`. `bytes` holds at least the
// header (or the whole file when shorter).
Layout parseLayout(const QByteArray& bytes, const QString& path);

// Checks a schema for creation (names, types, widths) and lays it out.
Layout layoutFor(const Schema& schema, const QString& path);

QByteArray headerBytes(const Layout& layout);
// The 7 bytes from offUpdated: date of last update and record count.
QByteArray countBytes(const QDate& updated, std::uint32_t count);
QByteArray blankRecord(const Layout& layout);

}  // namespace orl::tables::dbf
