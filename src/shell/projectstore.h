#pragma once
// The project store: what a project is made of on disk (its rows in the
// project tables, its registry row in `lastpick`, its pictures and PDF files),
// its deletion, and the registry operations of the launcher and designers.
//
// Rows belong to a project by the whole trimmed name, letter case significant
// (tables::sameName); files by the name part of the file name, case ignored.

#include <QString>
#include <optional>
#include <vector>

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
}

namespace orl::shell {

struct RegistryEntry {
    QString name;  // scalname, trimmed
    QString kind;  // sformname, trimmed; blank until the designer first opens
};

class ProjectStore {
public:
    // Works in the caller's set of open tables, through work areas of its own,
    // so the caller's current rows, filters and orders stay as they are.
    ProjectStore(tables::Session& tables, const paths::Paths& paths);

    // The project's files, then its rows in every project table. A blank name
    // names no project and deletes nothing.
    void deleteproject(const QString& name);
    // The project's PDF files in the PDF folder and its pictures.
    void deletesubfiles(const QString& name);
    // The project's rows in every project table, the tick list included.
    void deleteRows(const QString& name);

    void appendToRegistry(const QString& name);
    // Writes the kind text into the registry row of `name`; no row, no write.
    void writeKind(const QString& name, const QString& kindText);
    // Every registry row, ordered by name by character code (Zoo before apple).
    std::vector<RegistryEntry> registry() const;
    // The kind of the registry row of `name`; nothing when there is no row.
    std::optional<QString> kindOf(const QString& name) const;

private:
    tables::Session& tables_;
    const paths::Paths& paths_;
};

}  // namespace orl::shell
