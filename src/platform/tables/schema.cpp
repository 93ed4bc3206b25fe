/*
 * Finds a field by name with a linear search; field() turns the index into a pointer that lasts
 * until the fields vector changes or goes.
 */
#include "platform/tables/schema.h"

namespace orl::tables {

int Schema::fieldIndex(const QString& fieldName) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const Field* Schema::field(const QString& fieldName) const
{
    const int index = fieldIndex(fieldName);
    return index < 0 ? nullptr : &fields[static_cast<size_t>(index)];
}

}  // namespace orl::tables
