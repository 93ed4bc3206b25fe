/*
 * Finds shipped tables by name in the definition files compiled into the program. The first call
 * of any lookup lists the resource folder into a map of names without definitions. definitionOf()
 * parses a file when its table is first asked for and keeps the result, and schemaOf() and
 * initialRows() go through it. A faulty file therefore raises CatalogError only when its table is
 * used.
 */
#include "platform/catalog/catalog.h"

#include <QDir>
#include <QFile>
#include <map>
#include <mutex>
#include <optional>

namespace orl::catalog {

namespace {

const QString kResourceFolder = QStringLiteral(":/orlenda/tables");

// One shipped table's definition file, read when the table is first asked for.
struct Shipped {
    QString file;
    std::optional<TableDefinition> definition;
};

// Every shipped table by name; the names come from the files' names.
std::map<QString, Shipped>& shipped()
{
    // Filled once, on first use. If the listing throws, the static stays unset and the next call
    // tries again.
    static std::map<QString, Shipped> tables = [] {
        std::map<QString, Shipped> found;
        const QStringList files =
            QDir(kResourceFolder).entryList({QStringLiteral("*.table")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            throw CatalogError("the table definitions are missing from the program (resource " +
                               kResourceFolder.toStdString() + ")");
        for (const QString& file : files)
            found.emplace(file.chopped(QStringLiteral(".table").size()), Shipped{file, std::nullopt});
        return found;
    }();
    return tables;
}

TableDefinition parseFile(const QString& file, const QString& expected)
{
    QFile in(kResourceFolder + QLatin1Char('/') + file);
    if (!in.open(QIODevice::ReadOnly))
        throw CatalogError("cannot read " + file.toStdString());
    TableDefinition def = parseDefinition(QString::fromUtf8(in.readAll()), file);
    if (def.schema.name != expected)
        throw CatalogError(file.toStdString() + ": defines table \"" + def.schema.name.toStdString() +
                           "\"; the file must be named after its table");
    return def;
}

}  // namespace

QStringList tableNames()
{
    QStringList names;
    for (const auto& [name, table] : shipped())
        names << name;
    return names;
}

bool hasTable(const QString& name)
{
    // The map's keys are matched in lower case, so "CDATA" finds "cdata".
    return shipped().count(name.toLower()) > 0;
}

const TableDefinition& definitionOf(const QString& name)
{
    // The lock covers both the test and the parse, so two threads cannot fill the same entry at
    // once. The returned reference stays valid after unlocking because entries are never removed
    // and a definition is set only once.
    static std::mutex reading;
    const std::lock_guard lock(reading);
    const auto it = shipped().find(name.toLower());
    if (it == shipped().end())
        throw CatalogError("no shipped table is named \"" + name.toStdString() + "\"");
    Shipped& table = it->second;
    // A parse that throws leaves the entry empty, so the next request reads the file again.
    if (!table.definition)
        table.definition = parseFile(table.file, it->first);
    return *table.definition;
}

tables::Schema schemaOf(const QString& name)
{
    return definitionOf(name).schema;
}

const std::vector<QVariantMap>& initialRows(const QString& name)
{
    return definitionOf(name).rows;
}

QStringList scratchTableNames()
{
    return {QStringLiteral("tcaldata"), QStringLiteral("ucaldata"), QStringLiteral("tdateset")};
}

}  // namespace orl::catalog
