#pragma once
// One codec per field type: a field's fixed-width bytes to a value and back.
// Memo fields hold a block number here; their text lives in the memo file.

#include "platform/tables/schema.h"
#include "platform/tables/textcodec.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace orl::tables::codec {

QString decodeText(const char* bytes, int width, const TextCodec& text, bool* undecodable = nullptr);
double decodeNumber(const char* bytes, int width);
bool decodeLogical(char byte);
QDate decodeDate(const char* bytes);
std::uint32_t decodeMemoBlock(const char* bytes, int width);  // 0: no memo; width 4 is binary
// A block number as stored: blanks around decimal digits, or four binary
// bytes; nullopt when the field holds anything else.
std::optional<std::uint32_t> storedMemoBlock(const char* bytes, int width);

// Other programs' field types, by their type byte on disk: I (4-byte
// integer), B (8-byte double), Y (currency, 8-byte integer of
// ten-thousandths), F (number as text), T (Julian day and milliseconds).
double decodeStoredNumber(char stored, const char* bytes, int width);
QDate decodeStoredDate(char stored, const char* bytes);
bool isBinary(char stored);

// Each returns exactly field.width bytes. Throws TableError (naming
// `where`) when the value cannot be stored: a number that does not fit, a
// text that is no number or date.
QByteArray encodeText(const QString& value, int width, const TextCodec& text);
QByteArray encodeNumber(double value, const Field& field, const QString& where);
QByteArray encodeLogical(bool value);
QByteArray encodeDate(const QDate& value);
QByteArray encodeMemoBlock(std::uint32_t block, int width);
// The same bytes written in place.
void writeMemoBlock(char* out, std::uint32_t block, int width);

// The value to store in a field of this type from what a caller passes
// (a QString for a number field, a date text for a date field, ...).
double toNumber(const QVariant& value, const Field& field, const QString& where);
bool toLogical(const QVariant& value);
QDate toDate(const QVariant& value, const Field& field, const QString& where);
QString toText(const QVariant& value);

// The value of a field at the end of the table: "", 0, false, null date.
QVariant emptyValue(FieldType type);

}  // namespace orl::tables::codec
