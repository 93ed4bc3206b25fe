/*
 * Checks single fields against the limits of the dBase format and adds up the size of a record.
 * fieldProblem() returns the first problem it meets as text and leaves it to the caller to raise
 * the error. The fixed widths come from one function, which also supplies the parser's defaults,
 * so the two cannot disagree.
 */
#include "platform/catalog/dbaselimits.h"

#include <QRegularExpression>

namespace orl::catalog {

using tables::FieldType;

int fixedWidth(FieldType type)
{
    switch (type) {
    case FieldType::Logical: return 1;
    case FieldType::Date: return 8;
    case FieldType::Memo: return 10;
    case FieldType::Text:
    case FieldType::Number: break;
    }
    return 0;
}

QString fieldProblem(const tables::Field& field)
{
    static const QRegularExpression validName("^[a-z][a-z0-9_]*$");
    if (!validName.match(field.name).hasMatch())
        return QStringLiteral("field name \"%1\" is not lower-case letters, digits and _").arg(field.name);
    if (field.name.size() > kMaxNameLength)
        return QStringLiteral("field name \"%1\" is longer than %2 characters").arg(field.name).arg(kMaxNameLength);
    switch (field.type) {
    case FieldType::Text:
        if (field.width < 1 || field.width > kMaxTextWidth)
            return QStringLiteral("text field %1 must be 1 to %2 wide").arg(field.name).arg(kMaxTextWidth);
        if (field.decimals != 0)
            return QStringLiteral("text field %1 has decimals").arg(field.name);
        break;
    // At width 5, 3 decimals pass (9.999) and 4 fail; at width 1 or 2 only 0 decimals pass.
    case FieldType::Number:
        if (field.width < 1 || field.width > kMaxNumberWidth)
            return QStringLiteral("number field %1 must be 1 to %2 wide").arg(field.name).arg(kMaxNumberWidth);
        // Room for the point and at least one digit before it.
        if (field.decimals < 0 || (field.decimals > 0 && field.decimals > field.width - 2))
            return QStringLiteral("number field %1 has no room for %2 decimals").arg(field.name).arg(field.decimals);
        break;
    case FieldType::Logical:
    case FieldType::Date:
    case FieldType::Memo:
        // A definition may spell out the fixed width, but no other: a date field given as 10 wide
        // is refused.
        if (field.width != fixedWidth(field.type) || field.decimals != 0)
            return QStringLiteral("field %1 must be %2 wide").arg(field.name).arg(fixedWidth(field.type));
        break;
    }
    return {};
}

int recordLength(const tables::Schema& schema)
{
    // Starts at 1 for the deletion flag, so a text field of 20 and a date make 1 + 20 + 8 = 29.
    int length = 1;
    for (const auto& field : schema.fields)
        length += field.width;
    return length;
}

}  // namespace orl::catalog
