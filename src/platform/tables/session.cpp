#include "platform/tables/session.h"

#include "platform/tables/tablefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSet>
#include <algorithm>

namespace orl::tables {

namespace {

QString withSuffix(QString name)
{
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
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return {};
}

QString foundPath(const QString& path)
{
    const QFileInfo info(path);
    return entryIgnoringCase(info.absolutePath(), info.fileName());
}

// Orders query rows by typed value: numbers and dates by size, text by code point.
int compareValues(const QVariant& a, const QVariant& b, FieldType type)
{
    switch (type) {
    case FieldType::Number: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldType::Logical: return int(a.toBool()) - int(b.toBool());
    case FieldType::Date: {
        const qint64 x = a.toDate().isValid() ? a.toDate().toJulianDay() : LLONG_MIN;
        const qint64 y = b.toDate().isValid() ? b.toDate().toJulianDay() : LLONG_MIN;
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldType::Text:
    case FieldType::Memo: break;
    }
    const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
    return QByteArrayView(x).compare(y);
}

}  // namespace

struct Session::State {
    struct Open {
        QString alias;
        std::unique_ptr<QTemporaryDir> resultFolder;  // only for a query result
        std::unique_ptr<Table> table;                 // closed before its folder goes
    };
    QStringList searchPath;
    std::vector<Open> tables;
    Table* current = nullptr;
    YearDigits years = YearDigits::Two;

    std::vector<Open>::iterator findOpen(const QString& alias)
    {
        return std::find_if(tables.begin(), tables.end(),
                            [&](const Open& o) { return o.alias.compare(alias, Qt::CaseInsensitive) == 0; });
    }
};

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
    if (file.contains(u'/'))
        return d->searchPath.isEmpty() ? foundPath(file) : foundPath(d->searchPath.first() + u'/' + file);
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
        if (TableFile::findOpen(path).get() != &open->file())
            throw TableError(QStringLiteral("The alias %1 is already used for table %2").arg(name, open->path()).toStdString());
        if (mode == OpenMode::Exclusive && open->file().mode() != OpenMode::Exclusive)
            throw TableError(QStringLiteral("Table %1 is in use: cannot open it for exclusive use").arg(path).toStdString());
        d->current = open;
        return *open;
    }
    auto table = std::make_unique<Table>(TableFile::open(path, mode), name);
    table->first();
    d->tables.push_back({name, nullptr, std::move(table)});
    d->current = d->tables.back().table.get();
    return *d->current;
}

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

void Session::select(const QString& alias) { d->current = &table(alias); }

Table* Session::current() { return d->current; }

void Session::create(const QString& path, const Schema& schema) { TableFile::create(withSuffix(path), schema); }

void Session::remove(const QString& path) { TableFile::remove(withSuffix(path)); }

Table& Session::query(const Query& q, const QString& intoAlias)
{
    std::shared_ptr<TableFile> sourceFile;
    if (Table* open = find(q.source)) {
        sourceFile = TableFile::findOpen(open->path());
    } else {
        const QString path = locate(q.source);
        if (path.isEmpty())
            throw TableError(QStringLiteral("Table %1 was not found for a query").arg(q.source).toStdString());
        sourceFile = TableFile::open(path, OpenMode::Shared);
    }
    Table reader(sourceFile, q.source);
    const Schema& source = reader.schema();
    auto fieldsOf = [&](const QStringList& names) {
        std::vector<int> indexes;
        for (const QString& name : names) {
            const int index = source.fieldIndex(name);
            if (index < 0)
                throw TableError(QStringLiteral("Table %1 has no field %2 for a query").arg(reader.path(), name).toStdString());
            indexes.push_back(index);
        }
        return indexes;
    };
    std::vector<int> selected = fieldsOf(q.fields);
    if (q.fields.isEmpty())
        for (size_t i = 0; i < source.fields.size(); ++i)
            selected.push_back(int(i));
    const std::vector<int> sortBy = fieldsOf(q.orderBy);

    reader.setFilter(q.where);
    std::vector<int> rows;
    for (; !reader.eof(); reader.next())
        rows.push_back(reader.recno());
    if (!sortBy.empty()) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            for (int field : sortBy) {
                const int order = compareValues(sourceFile->value(a, field), sourceFile->value(b, field),
                                                source.fields[size_t(field)].type);
                if (order != 0)
                    return order < 0;
            }
            return false;
        });
    }

    Schema result;
    result.name = intoAlias;
    for (int field : selected)
        result.fields.push_back(source.fields[size_t(field)]);
    std::vector<TableFile::Row> values;
    QSet<QByteArray> seen;
    for (int recno : rows) {
        TableFile::Row row;
        QByteArray identity;
        for (size_t i = 0; i < selected.size(); ++i) {
            row.emplace_back(int(i), sourceFile->value(recno, selected[i]));
            identity += sourceFile->text(recno, selected[i]).toUtf8() + '\0';
        }
        if (q.distinct && !identity.isEmpty() && (seen.contains(identity) || (seen.insert(identity), false)))
            continue;
        values.push_back(std::move(row));
    }

    close(intoAlias);
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orlenda-query-XXXXXX"));
    if (!folder->isValid())
        throw TableError(QStringLiteral("Cannot make a folder for the query result %1").arg(intoAlias).toStdString());
    const QString path = folder->filePath(QStringLiteral("result.dbf"));
    TableFile::create(path, result);
    auto table = std::make_unique<Table>(TableFile::open(path, OpenMode::Exclusive), intoAlias);
    table->file().appendRows(values);
    table->first();
    d->tables.push_back({intoAlias, std::move(folder), std::move(table)});
    d->current = d->tables.back().table.get();
    return *d->current;
}

void Session::setYearDigits(YearDigits digits) { d->years = digits; }
YearDigits Session::yearDigits() const { return d->years; }
QString Session::dateText(const QDate& date) const { return formatDateText(date, d->years); }

}  // namespace orl::tables
