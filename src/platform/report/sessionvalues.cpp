/*
 * Looks up the alias, then the field, and reads a value when both exist, so callers can tell an
 * unknown table from an unknown field.
 */
#include "platform/report/sessionvalues.h"

#include "platform/tables/session.h"

namespace orl::report {

TableValues::Result SessionValues::tableValue(const QString& alias, const QString& field) const
{
    tables::Table* table = session_.find(alias);
    if (!table)
        return {Status::NoTable, {}};
    if (!table->hasField(field))
        return {Status::NoField, {}};
    return {Status::Found, table->value(field)};
}

}  // namespace orl::report
