/*
 * Packs and retags the tables, and carries day texts from an earlier edition into `cdata` by way
 * of the buffer `convcdata`. refillImportBuffer fills the buffer, bufferedProjectNames reads the
 * names to choose from, and importFromBuffer copies the chosen project's rows, so the refill has
 * to come first for fresh data. cleanupTables gathers table errors as text, while the other
 * functions let TableError pass to the caller.
 */
#include "shell/megapackwork.h"

#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/tablefile.h"
#include "shell/keyedtable.h"
#include "shell/workarea.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <set>

namespace orl::shell {

namespace {

// In the order they are cleaned. Each ends with exactly one tag, named after
// its key field, on the key as stored.
constexpr KeyedTable kReindexed[] = {
    {"cannualimages", "it_calname"}, {"ccdcaseimages", "it_calname"}, {"cdata", "calname"},
    {"cdates", "dt_calname"},        {"cdayimages", "di_calname"},    {"cimages", "it_calname"},
    {"cbook", "it_calname"},         {"ccard", "it_calname"},         {"cmonthlyimages", "it_calname"},
    {"csettings", "themename"},      {"cwallimages", "wl_calname"},   {"lastpick", "scalname"},
    {"phonenumbers", "calname"},
};

// Packed only; their tags stay as they are.
constexpr const char* kPackedOnly[] = {"dateset",      "days",    "holidays",
                                       "months",       "mydateimport", "packrat",
                                       "tcaldata",     "tdateset", "thumbnail"};

// The file `path` names, each component found without regard to letter case:
// an earlier edition may spell its folders and files otherwise. Empty when
// there is no such file.
QString existingFileIgnoringCase(const QString& path)
{
    // Backslashes become slashes first, so that the split below sees each folder; a relative path
    // is taken from the current folder.
    const QString absolute = QDir::cleanPath(QDir(QString(path).replace('\\', '/')).absolutePath());
    QString found;
    for (const QString& part : absolute.split('/', Qt::SkipEmptyParts)) {
        // Each step looks in the folder found so far, starting at the root. For "/Old/cdata.dbf"
        // it may find "OLD", then look in "/OLD" and find "CDATA.DBF"; one missing part ends the
        // search.
        const QString entry = paths::findEntryIgnoringCase(found.isEmpty() ? "/" : found, part);
        if (entry.isEmpty())
            return {};
        found += '/' + entry;
    }
    return QFileInfo(found).isFile() ? found : QString();
}

}  // namespace

QStringList cleanupTables(tables::Session& tables)
{
    QStringList failed;
    auto clean = [&](const QString& table, const QString& key) {
        try {
            WorkArea area(tables, table, tables::OpenMode::Exclusive);
            // Old tags go before the pack and the single key tag is made after it, so the table
            // ends with that one whatever it had before. An empty key skips both steps.
            if (!key.isEmpty())
                area->file().setTags({});
            area->pack();
            if (!key.isEmpty())
                area->file().setTags({{key, key}});
        } catch (const tables::TableError& e) {
            failed << QString("%1 (%2)").arg(table, QString::fromUtf8(e.what()));
        }
    };
    for (const KeyedTable& t : kReindexed)
        clean(t.table, t.key);
    for (const char* table : kPackedOnly)
        clean(table, {});
    return failed;
}

bool refillImportBuffer(tables::Session& tables, const QString& olderTableSetting)
{
    const QString olderTable = existingFileIgnoringCase(olderTableSetting);
    if (olderTable.isEmpty())
        return false;
    // Opened first so that a damaged file is refused before the buffer is emptied.
    { WorkArea older(tables, olderTable); }
    tables::Table& buffer = tables.open("convcdata");
    // Emptied before the append, or the rows of an earlier refill would stay and be listed beside
    // the new ones.
    buffer.zap();
    buffer.appendFrom(olderTable);
    buffer.first();
    return true;
}

QStringList bufferedProjectNames(tables::Session& tables)
{
    // The set drops repeats and sorts by character code, so "Zoo" comes before "album". Names that
    // differ in letter case stay separate entries, although importFromBuffer treats them as the
    // same project.
    std::set<QString> names;
    WorkArea buffer(tables, "convcdata");
    buffer.eachRow([&](tables::Table& row) {
        const QString name = row.trimmed("calname");
        if (!name.isEmpty())
            names.insert(name);
    });
    return QStringList(names.begin(), names.end());
}

ImportOutcome importFromBuffer(tables::Session& tables, const QString& project)
{
    WorkArea cdata(tables, "cdata");
    QString currentName;
    // Keeps the stored spelling of the first match: if "my year" is picked and `cdata` holds "My
    // Year", the copies are filed under "My Year". Without a match the function returns before
    // changing anything.
    cdata.eachRow([&](tables::Table& row) {
        if (currentName.isEmpty() && tables::sameTextIgnoringCase(row.text("calname"), project))
            currentName = row.text("calname");
    });
    if (currentName.isEmpty())
        return ImportOutcome::NoSuchProject;

    WorkArea buffer(tables, "convcdata");
    std::vector<QVariantMap> copies;
    QSet<int> months;
    QStringList fields;
    // Only fields present in both tables are copied, so an earlier edition's table may have a
    // different set of fields.
    for (const tables::Field& f : buffer->schema().fields)
        if (cdata->hasField(f.name))
            fields << f.name;
    buffer.eachRow([&](tables::Table& row) {
        if (!tables::sameTextIgnoringCase(row.text("calname"), project))
            return;
        QVariantMap copy;
        for (const QString& field : fields)
            copy.insert(field, row.value(field));
        copy.insert("calname", currentName);
        // Remembers which months to replace: with buffer rows for months 3 and 4, the project's
        // rows for 3 and 4 are deleted below and its row for 5 stays.
        months.insert(row.integer("mo"));
        copies.push_back(copy);
    });

    // The old rows must be marked before the copies are appended; the copies have the same name
    // and months, so this pass would delete them as well.
    cdata.eachRow([&](tables::Table& row) {
        if (tables::sameTextIgnoringCase(row.text("calname"), project) &&
            months.contains(row.integer("mo")))
            row.markDeleted();
    });
    for (const QVariantMap& copy : copies)
        cdata->appendValues(copy);
    return ImportOutcome::Imported;
}

}  // namespace orl::shell
