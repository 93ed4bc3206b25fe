// Queries into temporary result tables.
#include "platform/tables/sessionstate.h"
#include "platform/tables/tablefile.h"

#include <QDir>
#include <QSet>
#include <climits>

namespace orl::tables {

namespace {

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
        // A missing date gets the lowest value, so empty dates sort before real ones.
        const qint64 x = a.toDate().isValid() ? a.toDate().toJulianDay() : LLONG_MIN;
        const qint64 y = b.toDate().isValid() ? b.toDate().toJulianDay() : LLONG_MIN;
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case FieldType::Text:
    case FieldType::Memo: break;
    }
    // UTF-8 bytes compare in code-point order, which UTF-16 units do not: U+FFFD must come before
    // U+1F600, yet the latter's first unit, D83D, is smaller than FFFD.
    const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
    return QByteArrayView(x).compare(y);
}

}  // namespace

// Picks record numbers through a private reader, sorts them, copies the selected values and drops
// repeats, all in memory, then writes the temporary table and makes it current. A source that is
// not open under its alias is opened shared for the length of the call. Unknown tables and fields
// throw before the old table under intoAlias is closed.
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
    // A reader of its own leaves the filter, order and row of an open source table alone.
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
        // The sort is stable, so rows equal in all the orderBy fields stay in record order.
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
            // Values are keyed by their place in the result, not in the source: selecting source
            // fields 4 and 1 fills result fields 0 and 1.
            row.emplace_back(int(i), sourceFile->value(recno, selected[i]));
            // The zero byte marks field borders: without it, memo texts "ab", "c" and "a", "bc"
            // would give the same identity.
            identity += sourceFile->text(recno, selected[i]).toUtf8() + '\0';
        }
        if (q.distinct) {
            if (seen.contains(identity))
                continue;
            seen.insert(identity);
        }
        values.push_back(std::move(row));
    }

    // Rows and field definitions are copied by now, so intoAlias may name the query's own source.
    close(intoAlias);
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orlenda-query-XXXXXX"));
    if (!folder->isValid())
        throw TableError(QStringLiteral("Cannot make a folder for the query result %1").arg(intoAlias).toStdString());
    const QString path = folder->filePath(QStringLiteral("result.dbf"));
    TableFile::create(path, result);
    // Declared after the folder, so on a failure the table is destroyed before the folder is
    // removed.
    auto table = std::make_unique<Table>(TableFile::open(path, OpenMode::Exclusive), intoAlias);
    table->file().appendRows(values);
    table->first();
    d->tables.push_back({intoAlias, std::move(folder), std::move(table)});
    d->current = d->tables.back().table.get();
    return *d->current;
}

}  // namespace orl::tables
