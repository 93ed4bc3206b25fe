/*
 * Keeps a cursor over a TableFile that other Table objects may share: a record number with eof and
 * bof flags, narrowed by a filter and arranged by a tag. A move turns the current record into a
 * position in that order, scans from there for a visible row and places the table on it. Field
 * reads and writes then go to the file by record number. The file's generation number tells when
 * record numbers have changed meaning, so navigation and row access call catchUp() before they
 * trust the stored row.
 */
#include "platform/tables/table.h"

#include "platform/tables/datetext.h"
#include "platform/tables/fieldcodec.h"
#include "platform/tables/tablefile.h"
#include "platform/tables/text.h"

#include <cmath>

namespace orl::tables {

struct Table::State {
    std::shared_ptr<TableFile> file;
    QString alias;
    int recno = 0;  // the current row when neither eof nor bof
    bool eof = true;
    bool bof = false;
    Predicate filter;
    QString order;
    std::uint64_t generation = 0;

    bool atRow() const { return !eof && !bof; }
    const TagIndex* tag() const { return order.isEmpty() ? nullptr : file->tag(order); }
};

namespace {

// Positions in the current order: record order, or an index tag's order.
struct Sequence {
    const TagIndex* tag;
    int rows;

    long size() const { return tag ? long(tag->size()) : rows; }
    // Positions count from 0 and record numbers from 1, so without a tag record 5 is at position
    // 4.
    int recnoAt(long position) const { return tag ? tag->recnoAt(size_t(position)) : int(position + 1); }
    long positionOf(int recno) const { return tag ? long(tag->positionOf(recno)) : recno - 1; }
};

}  // namespace

// The table starts at eof with no row, until first() or setFilter() places it. Taking the file's
// generation here keeps catchUp() from seeing a change that never happened.
Table::Table(std::shared_ptr<TableFile> file, QString alias) : d(std::make_unique<State>())
{
    d->file = std::move(file);
    d->alias = std::move(alias);
    d->generation = d->file->generation();
}

Table::~Table() = default;

QString Table::alias() const { return d->alias; }
QString Table::path() const { return d->file->path(); }
const Schema& Table::schema() const { return d->file->schema(); }
bool Table::hasField(const QString& field) const { return schema().fieldIndex(field) >= 0; }
TableFile& Table::file() { return *d->file; }
QString Table::damage() const { return d->file->damage(); }

// Walks the visible rows to collect their record numbers, returns to the marked row, and hands the
// list to the file to check. When rowsOnDisk() is false the walk is skipped and the list is empty.
QString Table::recheckVisibleRows()
{
    if (!d->file->rowsOnDisk()) {
        d->file->recheck({});
        return damage();
    }
    const Mark where = mark();
    std::vector<int> rows;
    for (first(); !d->eof; next())
        rows.push_back(d->recno);
    restore(where);
    d->file->recheck(rows);
    return damage();
}

// Helpers that need the private state live in this struct, a friend by name.
struct TableAccess {
    // After a pack or zap, record numbers mean other rows: start again at the top.
    static void catchUp(const Table& table)
    {
        Table::State& s = *table.d;
        if (s.generation == s.file->generation())
            return;
        // Stored before first() runs, since first() calls catchUp() again and would otherwise
        // recurse without end.
        s.generation = s.file->generation();
        if (!s.order.isEmpty() && !s.file->tag(s.order))
            s.order.clear();
        const_cast<Table&>(table).first();
    }

    // Rows other processes appended become part of the table.
    static void refresh(const Table& table) { table.d->file->refresh(); }

    static int fieldOf(const Table& table, const QString& name)
    {
        const int index = table.schema().fieldIndex(name);
        if (index < 0)
            throw TableError(QStringLiteral("Table %1 (%2) has no field %3")
                                 .arg(table.d->alias, table.path(), name).toStdString());
        return index;
    }

    static void placeAt(const Table& table, int recno)
    {
        table.d->recno = recno;
        table.d->eof = table.d->bof = false;
    }

    // Whether a row is shown: not deleted and passing the filter. The filter
    // reads the row through the table, so the table stands on it meanwhile.
    static bool visible(const Table& table, int recno)
    {
        // With a filter set, this leaves the table on the tested row even when the answer is no,
        // so callers must restore the old row or place the table afterwards.
        if (table.d->file->isDeleted(recno))
            return false;
        if (!table.d->filter)
            return true;
        placeAt(table, recno);
        return table.d->filter(table);
    }

    // The first visible row from `position` on, stepping by `step`; 0 if none.
    static int scan(const Table& table, long position, int step)
    {
        const Sequence sequence{table.d->tag(), table.d->file->recCount()};
        for (; position >= 0 && position < sequence.size(); position += step) {
            const int recno = sequence.recnoAt(position);
            if (visible(table, recno))
                return recno;
        }
        return 0;
    }

    static long positionOfCurrent(const Table& table)
    {
        return Sequence{table.d->tag(), table.d->file->recCount()}.positionOf(table.d->recno);
    }

    struct Saved {
        int recno;
        bool eof, bof;
    };
    static Saved save(const Table& table) { return {table.d->recno, table.d->eof, table.d->bof}; }
    static void restore(const Table& table, const Saved& saved)
    {
        table.d->recno = saved.recno;
        table.d->eof = saved.eof;
        table.d->bof = saved.bof;
    }
};

using A = TableAccess;

void Table::first()
{
    A::catchUp(*this);
    A::refresh(*this);
    if (const int recno = A::scan(*this, 0, +1)) {
        A::placeAt(*this, recno);
    } else {
        // Both flags together mean there is no visible row at all; previous() relies on this to
        // stop.
        d->eof = d->bof = true;
    }
}

void Table::last()
{
    A::catchUp(*this);
    A::refresh(*this);
    const long size = d->tag() ? long(d->tag()->size()) : d->file->recCount();
    if (const int recno = A::scan(*this, size - 1, -1)) {
        A::placeAt(*this, recno);
    } else {
        d->eof = d->bof = true;
    }
}

// A negative count turns into previous(), zero does nothing, and the walk stops at eof. From bof
// the first step lands on the first visible row.
void Table::next(int count)
{
    A::catchUp(*this);
    if (count < 0) {
        previous(-count);
        return;
    }
    for (int step = 0; step < count && !d->eof; ++step) {
        const auto before = A::save(*this);
        const auto following = [&] {
            // A failed scan may have left the table on a filtered-out row, so the second try has
            // to start again from the saved one.
            A::restore(*this, before);
            return A::scan(*this, d->bof ? 0 : A::positionOfCurrent(*this) + 1, +1);
        };
        int recno = following();
        if (!recno) {
            // At the end: perhaps another process has appended meanwhile.
            const int had = recCount();
            A::refresh(*this);
            if (recCount() > had)
                recno = following();
        }
        if (recno) {
            A::placeAt(*this, recno);
        } else {
            d->eof = true;
            d->bof = false;
        }
    }
}

void Table::previous(int count)
{
    A::catchUp(*this);
    if (count < 0) {
        next(-count);
        return;
    }
    for (int step = 0; step < count && !d->bof; ++step) {
        // Coming back from eof uses up one step: with ten visible rows, previous(3) from the end
        // gives the tenth, the ninth and then the eighth.
        if (d->eof) {
            last();
            if (d->eof)
                return;  // no visible rows: both ends at once
            continue;
        }
        if (const int recno = A::scan(*this, A::positionOfCurrent(*this) - 1, -1)) {
            A::placeAt(*this, recno);
        } else {
            d->bof = true;
        }
    }
}

bool Table::go(int recordNumber)
{
    A::catchUp(*this);
    if (recordNumber > recCount())
        A::refresh(*this);
    if (recordNumber < 1 || recordNumber > recCount())
        return false;
    const auto saved = A::save(*this);
    if (A::visible(*this, recordNumber)) {
        A::placeAt(*this, recordNumber);
        return true;
    }
    // The filter test may have moved the table, and a false result promises that it has not.
    A::restore(*this, saved);
    return false;
}

Table::Mark Table::mark() const
{
    A::catchUp(*this);
    return {d->recno, d->eof, d->bof, d->generation};
}

void Table::restore(const Mark& mark)
{
    // This brings the table's own generation up to date first; without it, a mark from before a
    // pack could still seem current.
    A::catchUp(*this);
    if (mark.generation != d->generation) {
        first();
        return;
    }
    if (!mark.eof && !mark.bof && (mark.recno < 1 || mark.recno > recCount() || d->file->isDeleted(mark.recno))) {
        d->eof = true;
        d->bof = false;
        return;
    }
    A::restore(*this, {mark.recno, mark.eof, mark.bof});
}

bool Table::eof() const
{
    A::catchUp(*this);
    return d->eof;
}

bool Table::bof() const
{
    A::catchUp(*this);
    return d->bof;
}

int Table::recno() const
{
    A::catchUp(*this);
    // eof is asked first, so with no visible row among ten records the answer is 11, not 0.
    if (d->eof)
        return recCount() + 1;
    return d->bof ? 0 : d->recno;
}

int Table::recCount() const { return d->file->recCount(); }

int Table::count() const
{
    A::catchUp(*this);
    A::refresh(*this);
    const auto saved = A::save(*this);
    int visibleRows = 0;
    for (int recno = 1; recno <= recCount(); ++recno)
        if (A::visible(*this, recno))
            ++visibleRows;
    A::restore(*this, saved);
    return visibleRows;
}

void Table::setFilter(Predicate predicate)
{
    d->filter = std::move(predicate);
    first();
}

void Table::clearFilter() { setFilter(nullptr); }
bool Table::hasFilter() const { return bool(d->filter); }

// Does not move the table, so a following next() goes on from the current record's place in the
// new order. An unknown tag throws and leaves the old order.
void Table::setOrder(const QString& tagName)
{
    A::catchUp(*this);
    if (tagName.isEmpty()) {
        d->order.clear();
        return;
    }
    const TagIndex* tag = d->file->tag(tagName);
    if (!tag)
        throw TableError(QStringLiteral("Table %1 (%2) has no tag %3").arg(d->alias, path(), tagName).toStdString());
    d->order = tag->tag().name;
}

QString Table::order() const { return d->order; }

bool Table::seek(const QString& key)
{
    A::catchUp(*this);
    const TagIndex* tag = d->tag();
    if (!tag)
        throw TableError(QStringLiteral("Table %1 (%2) has no order to seek in").arg(d->alias, path()).toStdString());
    A::refresh(*this);
    const QByteArray wanted = d->file->encodeKey(trimTrailingBlanks(key));
    // Keys with the same beginning stand together from the lower bound on, so the loop can stop at
    // the first that differs. Seeking "AB  " looks for "AB" and accepts "AB1"; a hidden match is
    // passed over for the next one.
    for (size_t position = tag->lowerBound(wanted); position < tag->size() && tag->keyStartsWith(position, wanted);
         ++position) {
        const int recno = tag->recnoAt(position);
        if (A::visible(*this, recno)) {
            A::placeAt(*this, recno);
            return true;
        }
    }
    // A failed seek gives up the old row: previous() would now go to the last visible one.
    d->eof = true;
    d->bof = false;
    return false;
}

void Table::reindex() { d->file->reindex(); }

void Table::setTags(const std::vector<Tag>& tags)
{
    d->file->setTags(tags);
    if (!d->order.isEmpty() && !d->file->tag(d->order))
        d->order.clear();
}

QVariant Table::value(const QString& field) const
{
    // The field is resolved first, so an unknown name throws even at eof, where a known one gives
    // an empty value.
    const int index = A::fieldOf(*this, field);
    A::catchUp(*this);
    if (!d->atRow())
        return codec::emptyValue(schema().fields[size_t(index)].type);
    return d->file->value(d->recno, index);
}

QString Table::text(const QString& field) const
{
    const int index = A::fieldOf(*this, field);
    A::catchUp(*this);
    return d->atRow() ? d->file->text(d->recno, index) : QString();
}

QString Table::trimmed(const QString& field) const { return trimBlanks(text(field)); }

double Table::number(const QString& field) const
{
    switch (schema().fields[size_t(A::fieldOf(*this, field))].type) {
    case FieldType::Number: return value(field).toDouble();
    // The whole text must be a number: " 12.5 " gives 12.5, but "12 kg" gives 0.
    case FieldType::Text: return trimmed(field).toDouble();
    default: return 0.0;
    }
}

int Table::integer(const QString& field) const
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::llround(number(field)));
}

bool Table::logical(const QString& field) const
{
    return schema().fields[size_t(A::fieldOf(*this, field))].type == FieldType::Logical && value(field).toBool();
}

QDate Table::date(const QString& field) const
{
    switch (schema().fields[size_t(A::fieldOf(*this, field))].type) {
    case FieldType::Date: return value(field).toDate();
    case FieldType::Text: return parseDateText(trimmed(field));
    default: return {};
    }
}

bool Table::isDeleted() const
{
    A::catchUp(*this);
    return d->atRow() && d->file->isDeleted(d->recno);
}

void Table::replace(const QString& field, const QVariant& value)
{
    const int index = A::fieldOf(*this, field);
    A::catchUp(*this);
    // The table stays on the row even if the new value takes it out of the filter.
    if (d->atRow())
        d->file->write(d->recno, index, value);
}

void Table::append()
{
    A::catchUp(*this);
    // The new row becomes current without a filter test, so it can be one that first() or next()
    // would pass over.
    A::placeAt(*this, d->file->append({}));
}

void Table::appendValues(const QVariantMap& values)
{
    TableFile::Row row;
    // All names are resolved before the file is touched, so an unknown field throws without
    // leaving a new row behind. The values then go in with a single append.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.emplace_back(A::fieldOf(*this, it.key()), it.value());
    A::catchUp(*this);
    A::placeAt(*this, d->file->append(row));
}

void Table::markDeleted()
{
    A::catchUp(*this);
    if (d->atRow())
        d->file->setDeleted(d->recno, true);
}

void Table::recall()
{
    A::catchUp(*this);
    // Works while the table still stands on the row; go() and restore() both refuse a deleted one.
    if (d->atRow())
        d->file->setDeleted(d->recno, false);
}

void Table::deleteAll()
{
    A::catchUp(*this);
    // Rows are chosen before the first is deleted, so the deletions cannot sway a filter that
    // looks beyond its own row.
    std::vector<int> shown;
    for (int recno = 1; recno <= recCount(); ++recno)
        if (A::visible(*this, recno))
            shown.push_back(recno);
    for (int recno : shown)
        d->file->setDeleted(recno, true);
    d->eof = true;
    d->bof = false;
}

void Table::zap()
{
    d->file->zap();
    A::catchUp(*this);
}

void Table::pack()
{
    d->file->pack();
    A::catchUp(*this);
}

void Table::appendFrom(const QString& otherPath)
{
    A::catchUp(*this);
    // A file that is already open is reused; otherwise the source is opened shared and let go when
    // the method returns.
    std::shared_ptr<TableFile> source = TableFile::findOpen(otherPath);
    if (!source)
        source = TableFile::open(otherPath, OpenMode::Shared);
    source->refresh();
    d->file->appendRowsOf(*source);
}

void Table::forEach(const std::function<void(Table&)>& visit)
{
    A::catchUp(*this);
    // The rows are taken first, so a visit that changes a key or deletes a
    // row neither skips nor repeats rows.
    std::vector<int> rows;
    for (first(); !d->eof; next())
        rows.push_back(d->recno);
    // go() tests the row again: if the visit to row 3 deletes row 7, row 7 is skipped and the walk
    // goes on.
    for (int recno : rows)
        if (go(recno))
            visit(*this);
    // The walk ends at eof, so callers that need their old row must take a mark() beforehand.
    d->eof = true;
    d->bof = false;
}

}  // namespace orl::tables
