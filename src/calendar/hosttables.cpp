/*
 * Gives the calendar code two ways to a table: the host's own alias, where a filter and row
 * position are left behind, or a private second alias that is opened, read to the end and closed.
 * The second way also puts back the host's current table.
 */
#include "calendar/hosttables.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/tables/text.h"

namespace orl::calendar {

tables::Table& hostTable(tables::Session& session, const QString& alias)
{
    if (tables::Table* open = session.find(alias))
        return *open;
    return session.open(alias);
}

namespace {

// Closes the private alias on every path, a throwing visitor included.
class PrivateAlias {
public:
    PrivateAlias(tables::Session& session, const QString& table)
        : session_(session), alias_(QStringLiteral("calscan_") + table)
    {
        // When the host has the table open, its path is used so that both aliases read the same
        // table; otherwise the name itself is passed to open.
        const tables::Table* host = session.find(table);
        table_ = &session.open(host ? host->path() : table, alias_);
    }
    ~PrivateAlias() { session_.close(alias_); }
    PrivateAlias(const PrivateAlias&) = delete;
    PrivateAlias& operator=(const PrivateAlias&) = delete;

    tables::Table& table() { return *table_; }

private:
    tables::Session& session_;
    QString alias_;
    tables::Table* table_ = nullptr;
};

}  // namespace

void forEachStoredRow(tables::Session& session, const QString& table,
                      const std::function<void(const tables::Table&)>& visit)
{
    tables::Table* current = session.current();
    // Kept as a name, not a pointer, because a visitor could close that table during the scan.
    const QString currentAlias = current ? current->alias() : QString();
    {
        // The block ends before the select below, so the private alias is already closed when the
        // host's table becomes current again.
        PrivateAlias scan(session, table);
        tables::Table& rows = scan.table();
        for (rows.first(); !rows.eof(); rows.next())
            visit(rows);
    }
    // Opening a table may make it current; the host's choice stands.
    if (!currentAlias.isEmpty() && session.isOpen(currentAlias))
        session.select(currentAlias);
}

QString storedText(const tables::Table& table, const QString& field)
{
    const QString text = table.text(field);
    const tables::Field* definition = table.schema().field(field);
    if (definition && definition->type == tables::FieldType::Memo)
        return text;
    return tables::trimTrailingBlanks(text);
}

bool restrictToProject(tables::Table& table, const QString& keyField, const QString& project)
{
    // A blank name names no project, not the rows whose key is blank.
    const bool named = !project.trimmed().isEmpty();
    // The filter outlives this call, so it captures copies of the names rather than references.
    table.setFilter([keyField, project, named](const tables::Table& row) {
        return named && tables::sameName(row.text(keyField), project);
    });
    table.first();
    return !table.eof();
}

}  // namespace orl::calendar
