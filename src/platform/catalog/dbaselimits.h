#pragma once
// What a dBase file can hold, checked for every shipped definition.

#include "platform/tables/schema.h"

#include <QString>

namespace orl::catalog {

inline constexpr int kMaxNameLength = 10;     // field and tag names
inline constexpr int kMaxTextWidth = 254;
inline constexpr int kMaxNumberWidth = 20;
inline constexpr int kMaxFields = 255;
inline constexpr int kMaxRecordLength = 4000; // deletion flag included

// The fixed on-disk width of L, D and M fields; 0 for C and N.
int fixedWidth(tables::FieldType type);

// Empty when the field fits the format, otherwise what is wrong with it.
QString fieldProblem(const tables::Field& field);

// Bytes of one record: the deletion flag plus every field's width.
int recordLength(const tables::Schema& schema);

}  // namespace orl::catalog
