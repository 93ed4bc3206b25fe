#pragma once
// The rows the churning writer process appends, so a test can check them.

#include "platform/tables/schema.h"

#include <QString>

namespace orl::tables::writer {

inline Schema churnSchema()
{
    Schema schema;
    schema.fields = {{"id", FieldType::Number, 8}, {"name", FieldType::Text, 20}, {"note", FieldType::Memo, 10}};
    schema.tags = {{"name", "name"}};
    return schema;
}

inline QString nameOf(int id) { return QStringLiteral("row %1").arg(id); }

// Texts of one to seven memo blocks.
inline QString memoOf(int id) { return QStringLiteral("memo of row %1; ").arg(id).repeated(30 * (id % 7 + 1)); }

}  // namespace orl::tables::writer
