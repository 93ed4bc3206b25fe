#pragma once
// One screen's set of open tables. Tables are found by alias (case ignored);
// names without a folder are looked for along the search path (the working
// folder, then ../data). Deleted rows are always hidden.

#include "platform/tables/datetext.h"
#include "platform/tables/table.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orl::tables {

class Session {
public:
    explicit Session(QStringList searchPath);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const QStringList& searchPath() const;
    // Full path of `name` (.dbf added when missing) along the search path, or "".
    QString locate(const QString& name) const;

    // Opens a table, at its first row, and makes it the current table; alias
    // defaults to the table name. Opening an alias that is already open on
    // the same file returns the open table (an alias taken by another file
    // is an error). Exclusive use tries the lock five times before it throws.
    Table& open(const QString& nameOrPath, const QString& alias = {},
                OpenMode mode = OpenMode::Shared);
    // Told what is wrong when a table opened in this set is damaged (its
    // readable rows are still read), once per table file for the set's life.
    using DamageReporter = std::function<void(const QString& message)>;
    void setDamageReporter(DamageReporter reporter);

    bool isOpen(const QString& alias) const;
    Table& table(const QString& alias);          // throws TableError when not open
    Table* find(const QString& alias);           // nullptr when not open
    void close(const QString& alias);
    void closeAll();
    QStringList aliases() const;

    // The "current" table of the screen, as the routines that talk through
    // the current table expect.
    void select(const QString& alias);
    Table* current();

    // Creates a new, empty table file (replacing one that is there).
    static void create(const QString& path, const Schema& schema);
    // Deletes a table's files (.dbf and memo); missing files are no error.
    static void remove(const QString& path);

    // A query into a temporary result table, opened in this set under
    // `intoAlias`: the rows of `source` passing `where`, with the given
    // fields (all when empty), ordered by `orderBy` fields, duplicates of the
    // selected fields dropped when `distinct`. The result lives in a temporary
    // folder and is removed when closed.
    struct Query {
        QString source;
        Table::Predicate where;
        QStringList fields;
        QStringList orderBy;
        bool distinct = false;
    };
    Table& query(const Query& q, const QString& intoAlias);

    // How this set turns dates into text: two-digit years unless told
    // otherwise (start-up's own set uses four).
    void setYearDigits(YearDigits digits);
    YearDigits yearDigits() const;
    QString dateText(const QDate& date) const;

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace orl::tables
