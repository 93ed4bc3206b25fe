/*
 * Finds everything that belongs to one project and deletes it, and keeps the registry table
 * `lastpick` that lists the projects. Deletion takes two separate routes: files are matched by
 * their names in the PDF and picture folders, rows by a key field that differs from table to
 * table. The registry methods each open a work area of their own on `lastpick` and walk it, so no
 * position or cached row passes from one call to the next.
 */
#include "shell/projectstore.h"

#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "shell/keyedtable.h"
#include "shell/workarea.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>

namespace orl::shell {

namespace {

// The order in which a deletion visits the tables.
constexpr KeyedTable projectTables[] = {
    {"ccard", "it_calname"},        {"pposter", "it_calname"},
    {"cbook", "it_calname"},        {"cannualimages", "it_calname"},
    {"ccdcaseimages", "it_calname"}, {"cwallimages", "wl_calname"},
    {"phonenumbers", "calname"},    {"cdates", "dt_calname"},
    {"cdayimages", "di_calname"},   {"lastpick", "scalname"},
    {"cdata", "calname"},           {"ucaldata", "calname"},
    {"thumbnail", "tt_calname"},
};

QStringList filesIn(const QString& folder, const QString& pattern)
{
    // Name filters ignore letter case, so ".Pdf" and ".PDF" are listed too.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
}

// The name part of a calendar file "<part>.<project>.pdf": the text between
// the last two dots, or before the only dot.
QString partBeforeExtension(const QString& fileName)
{
    const qsizetype last = fileName.lastIndexOf('.');
    if (last < 0)
        return {};
    // For "Front.Smith.pdf" the dots are at 11 and 5, so mid(6, 5) gives "Smith". For "Smith.pdf"
    // this search finds nothing and yields -1, and mid(0, 5) gives "Smith" again.
    const qsizetype before = fileName.lastIndexOf('.', last - 1);
    return fileName.mid(before + 1, last - before - 1);
}

// The name part of "<project>.<kind>.pdf": the text before the first dot.
QString partBeforeFirstDot(const QString& fileName) { return fileName.section('.', 0, 0); }

void removeMatching(const QString& folder, const QString& pattern,
                    const std::function<bool(const QString&)>& belongs)
{
    // The folder is listed in full before the first removal, so deleting files does not disturb
    // the loop.
    for (const QString& file : filesIn(folder, pattern))
        if (belongs(file))
            QFile::remove(folder + '/' + file);  // a file held open elsewhere stays
}

}  // namespace

ProjectStore::ProjectStore(tables::Session& tables, const paths::Paths& paths)
    : tables_(tables), paths_(paths)
{
}

void ProjectStore::deleteproject(const QString& name)
{
    // Both steps repeat this test because they are public and can be called on their own.
    if (name.trimmed().isEmpty())
        return;
    deletesubfiles(name);
    deleteRows(name);
}

void ProjectStore::deleteRows(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    for (const KeyedTable& t : projectTables) {
        if (tables_.locate(t.table).isEmpty())
            continue;  // nothing of the project can be in a table that is not there
        const QString key = t.key;
        WorkArea area(tables_, t.table);
        area.eachRow([&](tables::Table& row) {
            // There is no stop at the first match: a project may have many rows in a table, and
            // all of them go.
            if (tables::sameName(row.text(key), name))
                row.markDeleted();
        });
    }
}

void ProjectStore::deletesubfiles(const QString& name)
{
    const QString project = name.trimmed();
    if (project.isEmpty())
        return;
    const QString pdf = paths_.pdfDir();
    removeMatching(pdf, "*.pdf", [&](const QString& file) {
        return tables::sameTextIgnoringCase(partBeforeExtension(file), project);
    });
    // A second pass for names that begin with the project, such as "Smith.Wall.pdf", where the
    // first pass sees only "Wall". The folder is read anew, so files already removed do not come
    // up again.
    removeMatching(pdf, "*.pdf", [&](const QString& file) {
        return tables::sameTextIgnoringCase(partBeforeFirstDot(file), project);
    });
    // The underscore is part of the test so that "Smithson_1.jpg" is not taken for a picture of
    // Smith.
    const QString prefix = project + '_';
    removeMatching(paths_.projectImagesDir(), "*.jpg", [&](const QString& file) {
        return file.startsWith(prefix, Qt::CaseInsensitive);
    });
}

void ProjectStore::appendToRegistry(const QString& name)
{
    WorkArea registry(tables_, "lastpick");
    registry->append();
    registry->replace("scalname", name);
}

void ProjectStore::writeKind(const QString& name, const QString& kindText)
{
    WorkArea registry(tables_, "lastpick");
    bool written = false;
    registry.eachRow([&](tables::Table& row) {
        // Only the first matching row is written, the same one kindOf reads, so the two agree even
        // if a name is there twice.
        if (!written && tables::sameName(row.text("scalname"), name)) {
            row.replace("sformname", kindText);
            written = true;
        }
    });
}

std::vector<RegistryEntry> ProjectStore::registry() const
{
    std::vector<RegistryEntry> entries;
    WorkArea registry(tables_, "lastpick");
    registry.eachRow([&](tables::Table& row) {
        entries.push_back({row.trimmed("scalname"), row.trimmed("sformname")});
    });
    // Stable, so rows with equal names keep the order in which the table gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RegistryEntry& a, const RegistryEntry& b) {
                         return a.name.compare(b.name, Qt::CaseSensitive) < 0;
                     });
    return entries;
}

std::optional<QString> ProjectStore::kindOf(const QString& name) const
{
    std::optional<QString> found;
    WorkArea registry(tables_, "lastpick");
    registry.eachRow([&](tables::Table& row) {
        // A row with a blank kind still fills `found`, with an empty text; callers can tell it
        // from a project that has no row.
        if (!found && tables::sameName(row.text("scalname"), name))
            found = row.trimmed("sformname");
    });
    return found;
}

}  // namespace orl::shell
