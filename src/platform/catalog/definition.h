#pragma once
// One shipped table as written in data/tables/<name>.table: its schema and
// its initial rows.

#include "platform/tables/schema.h"

#include <QString>
#include <QVariantMap>
#include <stdexcept>
#include <vector>

namespace orl::catalog {

// A definition that cannot be read, or a table the catalog does not know.
// The message names the file and line.
class CatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TableDefinition {
    tables::Schema schema;
    // Field name -> value: QString for C and M, double for N, bool for L,
    // QDate for D. Fields a row leaves out start blank.
    std::vector<QVariantMap> rows;
};

// Parses the text of one definition; `source` names it in error messages.
TableDefinition parseDefinition(const QString& text, const QString& source);

}  // namespace orl::catalog
