#include "platform/catalog/seeding.h"

#include "platform/catalog/catalog.h"
#include "platform/tables/session.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace orl::catalog {

namespace {

// Existing files of a table's .dbf in any letter case ("CDATA.DBF").
QStringList existingTableFiles(const QString& dataDir, const QString& name)
{
    // QDir name filters ignore letter case unless told otherwise.
    return QDir(dataDir).entryList({name + QStringLiteral(".dbf")}, QDir::Files);
}

void buildTable(const QString& path, const QString& name)
{
    tables::Session::create(path, schemaOf(name));
    const auto& rows = initialRows(name);
    if (rows.empty())
        return;
    tables::Session session{QStringList{}};
    tables::Table& table = session.open(path, QStringLiteral("seed"), tables::OpenMode::Exclusive);
    for (const QVariantMap& row : rows)
        table.appendValues(row);
    session.closeAll();
}

// A staging folder outlives its seed only when the seed was interrupted.
void removeAbandonedStaging(const QString& dataDir)
{
    const QDir dir(dataDir);
    for (const QString& folder : dir.entryList({QStringLiteral(".seeding-*")}, QDir::Dirs | QDir::Hidden))
        QDir(dir.filePath(folder)).removeRecursively();
}

// Moves every file of the staging folder into the data folder, the .dbf
// last: until it arrives the table counts as missing and is seeded again.
void moveIntoPlace(const QString& stagingDir, const QString& dataDir)
{
    QStringList files = QDir(stagingDir).entryList(QDir::Files);
    std::stable_partition(files.begin(), files.end(),
                          [](const QString& f) { return !f.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive); });
    for (const QString& file : files) {
        const QString target = dataDir + QLatin1Char('/') + file;
        QFile::remove(target);  // a companion file left without its table
        if (!QFile::rename(stagingDir + QLatin1Char('/') + file, target))
            throw CatalogError("cannot move " + file.toStdString() + " into " + dataDir.toStdString());
    }
}

}  // namespace

QString tablePath(const QString& dataDir, const QString& name)
{
    return dataDir + QLatin1Char('/') + name + QStringLiteral(".dbf");
}

QStringList seedTables(const QString& dataDir)
{
    if (!QDir().mkpath(dataDir))
        throw CatalogError("cannot create the data folder " + dataDir.toStdString());
    removeAbandonedStaging(dataDir);
    // The folder is looked through once, not once for each table.
    QSet<QString> present;
    for (const QString& file : QDir(dataDir).entryList({QStringLiteral("*.dbf")}, QDir::Files))
        present.insert(file.toLower());
    QStringList created;
    for (const QString& name : tableNames()) {
        if (present.contains(name + QStringLiteral(".dbf")))
            continue;
        QTemporaryDir staging(dataDir + QStringLiteral("/.seeding-XXXXXX"));
        if (!staging.isValid())
            throw CatalogError("cannot create a staging folder in " + dataDir.toStdString());
        buildTable(tablePath(staging.path(), name), name);
        moveIntoPlace(staging.path(), dataDir);
        created << name;
    }
    return created;
}

void recreateScratchTables(const QString& dataDir)
{
    for (const QString& name : scratchTableNames()) {
        for (const QString& file : existingTableFiles(dataDir, name))
            tables::Session::remove(dataDir + QLatin1Char('/') + file);
        tables::Session::remove(tablePath(dataDir, name));
        tables::Session::create(tablePath(dataDir, name), schemaOf(name));
    }
}

}  // namespace orl::catalog
