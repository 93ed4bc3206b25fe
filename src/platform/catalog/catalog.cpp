#include "platform/catalog/catalog.h"

#include <QDir>
#include <QFile>
#include <map>

namespace orl::catalog {

namespace {

const QString kResourceFolder = QStringLiteral(":/orlenda/tables");

std::map<QString, TableDefinition> loadAll()
{
    std::map<QString, TableDefinition> all;
    const QStringList files = QDir(kResourceFolder).entryList({QStringLiteral("*.table")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw CatalogError("the table definitions are missing from the program (resource " +
                           kResourceFolder.toStdString() + ")");
    for (const QString& file : files) {
        QFile in(kResourceFolder + QLatin1Char('/') + file);
        if (!in.open(QIODevice::ReadOnly))
            throw CatalogError("cannot read " + file.toStdString());
        TableDefinition def = parseDefinition(QString::fromUtf8(in.readAll()), file);
        const QString expected = file.chopped(QStringLiteral(".table").size());
        if (def.schema.name != expected)
            throw CatalogError(file.toStdString() + ": defines table \"" + def.schema.name.toStdString() +
                               "\"; the file must be named after its table");
        all.emplace(expected, std::move(def));
    }
    return all;
}

const std::map<QString, TableDefinition>& all()
{
    static const std::map<QString, TableDefinition> definitions = loadAll();
    return definitions;
}

}  // namespace

QStringList tableNames()
{
    QStringList names;
    for (const auto& [name, def] : all())
        names << name;
    return names;
}

bool hasTable(const QString& name)
{
    return all().count(name.toLower()) > 0;
}

const TableDefinition& definitionOf(const QString& name)
{
    const auto it = all().find(name.toLower());
    if (it == all().end())
        throw CatalogError("no shipped table is named \"" + name.toStdString() + "\"");
    return it->second;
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
