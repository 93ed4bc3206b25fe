/*
 * Uses the table's own cursor as the current page row, so no second position is held here. limitTo
 * filters the table first; locate, forget and forEach then move that cursor, and currentPage reads
 * through it.
 */
#include "designer/pagerows.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

namespace orl::designer {

PageRows::PageRows(tables::Session& tables, PageTable table) : tables_(tables), names_(std::move(table)) {}

tables::Table& PageRows::table() const
{
    if (tables::Table* open = tables_.find(names_.alias))
        return *open;
    return tables_.open(names_.alias);
}

void PageRows::limitTo(const QString& project)
{
    project_ = project;
    tables::Table& rows = table();
    if (!names_.order.isEmpty())
        rows.setOrder(names_.order);
    const QString field = names_.projectField;
    // The filter is used after this call returns, so it captures field and project by value.
    rows.setFilter([field, project](const tables::Table& row) { return tables::sameName(row.text(field), project); });
    forget();
}

bool PageRows::locate(int page)
{
    tables::Table& rows = table();
    for (rows.first(); !rows.eof(); rows.next()) {
        // Without a page field the first row matches whatever page is asked for.
        if (names_.pageField.isEmpty() || rows.integer(names_.pageField) == page)
            return true;
    }
    return false;
}

void PageRows::forget()
{
    tables::Table& rows = table();
    // Stepping on from the last row leaves the table past its end; when it already stands there,
    // next() is skipped.
    rows.last();
    if (!rows.eof())
        rows.next();
}

bool PageRows::hasCurrent() const
{
    const tables::Table& rows = table();
    return !rows.eof() && !rows.bof();
}

int PageRows::currentPage() const
{
    if (!hasCurrent())
        return -1;
    return names_.pageField.isEmpty() ? 0 : table().integer(names_.pageField);
}

int PageRows::count() const { return table().count(); }

void PageRows::forEach(const std::function<void(tables::Table& row)>& visit)
{
    tables::Table& rows = table();
    const tables::Table::Mark shown = rows.mark();
    for (rows.first(); !rows.eof(); rows.next())
        visit(rows);
    rows.restore(shown);
}

}  // namespace orl::designer
