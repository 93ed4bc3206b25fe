#pragma once
// Every table the program ships, defined once in data/tables/ and compiled
// into the program: the fields and tags of each, and the rows a fresh
// installation starts with.

#include "platform/catalog/definition.h"
#include "platform/tables/schema.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace orl::catalog {

// Every shipped table, sorted by name.
QStringList tableNames();
bool hasTable(const QString& name);

// Throw CatalogError for a name the catalog does not know.
const TableDefinition& definitionOf(const QString& name);
tables::Schema schemaOf(const QString& name);
const std::vector<QVariantMap>& initialRows(const QString& name);

// The tick lists that start-up deletes and creates empty.
QStringList scratchTableNames();

}  // namespace orl::catalog
