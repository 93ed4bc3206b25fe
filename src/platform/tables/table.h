#pragma once
// An open table in one screen's set of tables (a "work area"): its alias,
// current row, filter, order and end-of-table state over one dBase file.

#include "platform/tables/schema.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace orl::tables {

class TableFile;

// A damaged or foreign file, a missing table, a failed write, a lock that
// could not be had after five attempts. The message names the file.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OpenMode { Shared, Exclusive };

class Table {
public:
    using Predicate = std::function<bool(const Table&)>;

    Table(std::shared_ptr<TableFile> file, QString alias);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    QString alias() const;
    QString path() const;                 // full path of the .dbf file
    const Schema& schema() const;
    bool hasField(const QString& field) const;

    // Navigation under the current filter and order; deleted rows are never
    // visited. Past the last row eof() is true and recno() is recCount()+1;
    // before the first row bof() is true and recno() is 0. With no visible
    // rows first() and last() give both. After another set packs or zaps
    // the same file, the table is back at its first row.
    void first();
    void last();
    void next(int count = 1);
    void previous(int count = 1);
    bool go(int recordNumber);            // physical record number, 1-based; false (and no move) if hidden/out of range
    // Where the table stands, to come back to after a walk or a new filter.
    // Coming back reaches a row the filter no longer admits (an edit can take
    // the row a screen stands on out of its filter); a row deleted since gives
    // eof, and after a pack or zap the table is at its first row.
    struct Mark {
        int recno = 0;
        bool eof = true;
        bool bof = false;
        std::uint64_t generation = 0;
    };
    Mark mark() const;
    void restore(const Mark& mark);
    bool eof() const;
    bool bof() const;
    int recno() const;
    int recCount() const;                 // physical rows, deleted ones included
    int count() const;                    // visible rows under the filter

    // Filter: a C++ predicate over the row; nullptr clears it. Moves to first().
    void setFilter(Predicate predicate);
    void clearFilter();
    bool hasFilter() const;

    // Order by a tag name ("" = record order). Keeps the current record.
    void setOrder(const QString& tagName);
    QString order() const;
    // Under an order: moves to the first visible row whose key, compared
    // over the length of `key` (trailing blanks of `key` ignored), equals
    // key; otherwise eof() and returns false.
    bool seek(const QString& key);
    void reindex();                       // rebuild every tag from the file
    // Replaces the table's index tags (kept with the table file) and builds them.
    void setTags(const std::vector<Tag>& tags);

    // Values of the current row. At eof/bof: "" / 0 / false / null date.
    QVariant value(const QString& field) const;   // QString, double, bool or QDate
    QString text(const QString& field) const;     // as stored, blank padded (memo: whole text)
    QString trimmed(const QString& field) const;
    double number(const QString& field) const;
    int integer(const QString& field) const;
    bool logical(const QString& field) const;
    QDate date(const QString& field) const;
    bool isDeleted() const;

    // Writes go to disk before returning. At eof/bof they do nothing.
    // Text is cut at the field width on a character boundary. A value that
    // cannot be stored (a number wider than its field, a text that is no
    // number or date) throws TableError and nothing is written. Pack and zap
    // need that no other program has the table open.
    void replace(const QString& field, const QVariant& value);
    void append();                                   // blank row, made current
    void appendValues(const QVariantMap& values);    // append() then replace each
    void markDeleted();                              // soft delete of the current row
    void recall();
    void deleteAll();                                // soft delete every visible row
    void zap();                                      // physically empties the table (atomic)
    void pack();                                     // removes deleted rows (atomic), rebuilds tags
    // Appends every non-deleted row of another table file, matching fields by name.
    void appendFrom(const QString& otherPath);

    // For the report engine and commoncode: visit every visible row in order.
    void forEach(const std::function<void(Table&)>& visit);

    TableFile& file();
    // Empty for a sound file; otherwise what is wrong with a damaged file
    // whose readable rows were still read.
    QString damage() const;
    // damage() after the files are looked at again as they are on disk now
    // and every text of the visible rows is read; the current row stays.
    QString recheckVisibleRows();

private:
    friend struct TableAccess;
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace orl::tables
