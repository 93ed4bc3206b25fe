/*
 * Resolves table names to files and keeps the open tables in a list searched by alias. open()
 * locates the file, returns the table already open under that alias or adds a new one, and makes
 * it current. Each Table is held by pointer, so references handed out survive growth of the list
 * but end when that alias is closed. The current pointer is cleared when its table closes, so it
 * may be null.
 */
#include "platform/tables/session.h"

#include "platform/tables/fileio.h"
#include "platform/tables/sessionstate.h"
#include "platform/tables/tablefile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace orl::tables {

namespace {

QString withSuffix(QString name)
{
    // For example, ..\data\items becomes ../data/items.dbf, while items.tmp keeps the suffix it
    // has.
    name.replace(u'\\', u'/');
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dbf");
    return name;
}

// The entry of `folder` named `name` in any letter case, or "".
QString entryIgnoringCase(const QString& folder, const QString& name)
{
    const QString exact = folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return QFileInfo(exact).absoluteFilePath();
    const QString entry = io::fileIgnoringCase(folder, name);
    return entry.isEmpty() ? QString() : QDir(folder).absoluteFilePath(entry);
}

QString foundPath(const QString& path)
{
    // Just the last part of the path is matched in any case; the folder is taken as spelled.
    const QFileInfo info(path);
    return entryIgnoringCase(info.absolutePath(), info.fileName());
}

}  // namespace

Session::Session(QStringList searchPath) : d(std::make_unique<State>())
{
    d->searchPath = std::move(searchPath);
}

Session::~Session() { closeAll(); }

const QStringList& Session::searchPath() const { return d->searchPath; }

QString Session::locate(const QString& name) const
{
    const QString file = withSuffix(name.trimmed());
    if (QDir::isAbsolutePath(file))
        return foundPath(file);
    // A name with a folder part, such as sub/items, is looked for under the first search folder
    // alone.
    if (file.contains(u'/'))
        return d->searchPath.isEmpty() ? foundPath(file) : foundPath(d->searchPath.first() + u'/' + file);
    // Folder order decides: the first one holding the file hides a table of the same name further
    // on.
    for (const QString& folder : d->searchPath)
        if (QString found = entryIgnoringCase(folder, file); !found.isEmpty())
            return found;
    return {};
}

Table& Session::open(const QString& nameOrPath, const QString& alias, OpenMode mode)
{
    const QString path = locate(nameOrPath);
    if (path.isEmpty())
        throw TableError(QStringLiteral("Table %1 was not found in %2")
                             .arg(nameOrPath, d->searchPath.join(QStringLiteral(", "))).toStdString());
    const QString name = alias.isEmpty() ? QFileInfo(path).completeBaseName() : alias;
    if (Table* open = find(name)) {
        // A taken alias is accepted only for the same open file; the table then comes back with
        // its row, filter and order untouched.
        if (TableFile::findOpen(path).get() != &open->file())
            throw TableError(QStringLiteral("The alias %1 is already used for table %2").arg(name, open->path()).toStdString());
        if (mode == OpenMode::Exclusive && open->file().mode() != OpenMode::Exclusive)
            throw TableError(QStringLiteral("Table %1 is in use: cannot open it for exclusive use").arg(path).toStdString());
        d->current = open;
        return *open;
    }
    auto table = std::make_unique<Table>(TableFile::open(path, mode), name);
    table->first();
    // The path is recorded last, once there is damage and a reporter to tell, so damage met
    // without a reporter can still be told at a later opening.
    if (!table->damage().isEmpty() && d->damageReporter && d->damageReported.insert(table->path()).second)
        d->damageReporter(table->damage());
    d->tables.push_back({name, nullptr, std::move(table)});
    d->current = d->tables.back().table.get();
    return *d->current;
}

void Session::setDamageReporter(DamageReporter reporter) { d->damageReporter = std::move(reporter); }

bool Session::isOpen(const QString& alias) const { return d->findOpen(alias) != d->tables.end(); }

Table& Session::table(const QString& alias)
{
    if (Table* open = find(alias))
        return *open;
    throw TableError(QStringLiteral("No table is open as %1").arg(alias).toStdString());
}

Table* Session::find(const QString& alias)
{
    const auto it = d->findOpen(alias);
    return it == d->tables.end() ? nullptr : it->table.get();
}

void Session::close(const QString& alias)
{
    const auto it = d->findOpen(alias);
    if (it == d->tables.end())
        return;
    if (d->current == it->table.get())
        d->current = nullptr;
    // The table goes before erase(), which would otherwise move a later entry in and replace the
    // result folder before the table using it.
    it->table.reset();
    d->tables.erase(it);
}

void Session::closeAll()
{
    d->current = nullptr;
    while (!d->tables.empty()) {
        d->tables.back().table.reset();
        d->tables.pop_back();
    }
}

QStringList Session::aliases() const
{
    QStringList names;
    for (const auto& open : d->tables)
        names << open.alias;
    return names;
}

// table() throws before the assignment when the alias is not open, so the current table stays as
// it was.
void Session::select(const QString& alias) { d->current = &table(alias); }

Table* Session::current() { return d->current; }

// The search path plays no part here; the path only gets its slashes and suffix settled.
void Session::create(const QString& path, const Schema& schema) { TableFile::create(withSuffix(path), schema); }

void Session::remove(const QString& path) { TableFile::remove(withSuffix(path)); }

void Session::setYearDigits(YearDigits digits) { d->years = digits; }
YearDigits Session::yearDigits() const { return d->years; }
QString Session::dateText(const QDate& date) const { return formatDateText(date, d->years); }

}  // namespace orl::tables
