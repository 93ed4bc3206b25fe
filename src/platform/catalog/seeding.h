#pragma once
// Puts the shipped tables into a data folder.

#include <QString>
#include <QStringList>

namespace orl::catalog {

// Creates in `dataDir` every shipped table that has no file there (the name
// compared without regard to letter case), filled with its initial rows.
// A table that exists is never opened or changed. Each table is built in a
// staging folder and moved into place when complete, so an interrupted seed
// leaves no half-filled table. Returns the names of the tables created.
// Throws CatalogError or tables::TableError naming the file that failed.
QStringList seedTables(const QString& dataDir);

// Deletes the scratch tick lists (tcaldata, ucaldata, tdateset) and creates
// them empty; a missing file is no error.
void recreateScratchTables(const QString& dataDir);

// "<dataDir>/<name>.dbf", the file the program opens for a table.
QString tablePath(const QString& dataDir, const QString& name);

}  // namespace orl::catalog
