#pragma once
// The work behind the maintenance screen, apart from its widgets.

#include <QString>
#include <QStringList>

namespace orl::tables {
class Session;
}

namespace orl::shell {

// Packs every table maintenance cleans, one at a time with exclusive use, and
// gives the project tables, the themes and the registry one ascending tag on
// their key field. A table that cannot be had is passed over and named, with
// the reason, in the result; the others are still cleaned.
QStringList cleanupTables(tables::Session& tables);

// Empties the import buffer `convcdata` and fills it with the live rows of the
// earlier edition's day-text table, its path matched without regard to
// letter case. False, with the buffer untouched, when there is no such file.
// Throws TableError when the file cannot be read.
bool refillImportBuffer(tables::Session& tables, const QString& olderTable);

// The distinct project names of the buffer, ascending.
QStringList bufferedProjectNames(tables::Session& tables);

enum class ImportOutcome { NoSuchProject, Imported };
// Copies the buffer's rows of `project` (name compared trimmed, case ignored)
// into `cdata`. Each copied month replaces the project's row of that month;
// months the buffer lacks keep their rows, and the copies carry the name the
// current project is stored under.
ImportOutcome importFromBuffer(tables::Session& tables, const QString& project);

}  // namespace orl::shell
