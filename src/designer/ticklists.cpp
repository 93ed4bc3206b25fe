/*
 * Keeps two lists of ticks in step with the larger tables they are drawn from. Filling reads
 * `cdata` and `dateset` and rebuilds `ucaldata` and `tdateset` from them; writing back goes the
 * other way, copying each listed tick to the source rows of the same name. TickList shows one
 * table as boxes and saves a changed box straight to the row it came from. With a TickList on one
 * of the two lists, a click reaches the source table only through writeBackTicks, and a refill
 * before that discards it.
 */
#include "designer/ticklists.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

#include <map>

namespace orl::designer {

namespace {

tables::Table& openTable(tables::Session& session, const QString& alias,
                         tables::OpenMode mode = tables::OpenMode::Shared)
{
    // A table already open is handed back as it is; `mode` counts only when this call opens it.
    if (tables::Table* open = session.find(alias))
        return *open;
    return session.open(alias, {}, mode);
}

// Refills `list` with one row per distinct (tick, name) of `source`, in name order.
void refill(tables::Table& source, const QString& sourceName, const QString& sourceTick, tables::Table& list,
            const QString& listName, const QString& listTick)
{
    // The map sorts by name and, within a name, unticked before ticked. Twelve rows of one name
    // with the same tick become one entry; a name stored with both ticks gets two.
    std::map<std::pair<QString, bool>, bool> pairs;
    const tables::Table::Mark at = source.mark();
    for (source.first(); !source.eof(); source.next())
        pairs[{source.text(sourceName), source.logical(sourceTick)}] = true;
    source.restore(at);
    list.zap();
    for (const auto& entry : pairs) {
        list.append();
        list.replace(listName, entry.first.first);
        list.replace(listTick, entry.first.second);
    }
    list.first();
}

// Without a project every stored tick is listed as it stands.
void fill(tables::Session& session, const QString* project)
{
    // The lists are opened for exclusive use because refill() empties them with zap(); their
    // sources are only read or edited in place.
    tables::Table& ucaldata = openTable(session, QStringLiteral("ucaldata"), tables::OpenMode::Exclusive);
    tables::Table& tdateset = openTable(session, QStringLiteral("tdateset"), tables::OpenMode::Exclusive);
    tables::Table& cdata = openTable(session, QStringLiteral("cdata"));
    tables::Table& dateset = openTable(session, QStringLiteral("dateset"));

    cdata.clearFilter();
    if (project)
        for (cdata.first(); !cdata.eof(); cdata.next()) {
            // With projects A (ticked) and B (unticked) stored and B opened, A's rows turn false
            // and B's true, so `ucaldata` then lists A unticked and B ticked.
            const bool mine = tables::sameName(cdata.text("calname"), *project);
            if (cdata.logical("c_checked") != mine)
                cdata.replace("c_checked", mine);
        }
    refill(cdata, "calname", "c_checked", ucaldata, "calname", "c_checked");
    dateset.clearFilter();
    refill(dateset, "ds_id", "ds_checked", tdateset, "ds_id", "ds_checked");
}

}  // namespace

void fillTickLists(tables::Session& session, const QString& project) { fill(session, &project); }

void fillTickListsAsStored(tables::Session& session) { fill(session, nullptr); }

void writeBackTicks(tables::Session& session)
{
    tables::Table& tdateset = openTable(session, QStringLiteral("tdateset"));
    tables::Table& dateset = openTable(session, QStringLiteral("dateset"));
    for (tdateset.first(); !tdateset.eof(); tdateset.next()) {
        const QString set = tdateset.trimmed("ds_id");
        const bool on = tdateset.logical("ds_checked");
        // Goes through the whole of `dateset` for each listed set, as several rows may carry its
        // name; rows that already agree are not written.
        for (dateset.first(); !dateset.eof(); dateset.next())
            if (dateset.trimmed("ds_id") == set && dateset.logical("ds_checked") != on)
                dateset.replace("ds_checked", on);
    }
    tables::Table& ucaldata = openTable(session, QStringLiteral("ucaldata"));
    tables::Table& cdata = openTable(session, QStringLiteral("cdata"));
    cdata.clearFilter();
    for (ucaldata.first(); !ucaldata.eof(); ucaldata.next()) {
        const QString project = ucaldata.text("calname");
        const bool on = ucaldata.logical("c_checked");
        for (cdata.first(); !cdata.eof(); cdata.next())
            if (tables::sameName(cdata.text("calname"), project) && cdata.logical("c_checked") != on)
                cdata.replace("c_checked", on);
    }
}

TickList::TickList(tables::Session& tables, QString alias, QString tickField, QString nameField, QWidget* parent)
    : QListWidget(parent), tables_(tables), alias_(std::move(alias)), tickField_(std::move(tickField)),
      nameField_(std::move(nameField))
{
    setSelectionMode(QAbstractItemView::NoSelection);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_)
            write(item);
    });
}

void TickList::reread()
{
    // Setting the flags or the box of an item already in the list fires itemChanged, which would
    // write each row back while it is being read.
    filling_ = true;
    clear();
    if (tables::Table* table = tables_.find(alias_)) {
        const tables::Table::Mark at = table->mark();
        for (table->first(); !table->eof(); table->next()) {
            auto* item = new QListWidgetItem(table->trimmed(nameField_), this);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(table->logical(tickField_) ? Qt::Checked : Qt::Unchecked);
            // The record number ties the item to its row, so write() finds that row wherever the
            // table stands by then.
            item->setData(Qt::UserRole, table->recno());
        }
        table->restore(at);
    }
    filling_ = false;
}

void TickList::toFirstRow()
{
    if (tables::Table* table = tables_.find(alias_))
        table->first();
}

void TickList::toggle(int index)
{
    // item() gives null for an index outside the list, which is then ignored. The changed box
    // fires itemChanged, and that is what saves the tick.
    if (QListWidgetItem* it = item(index))
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TickList::write(QListWidgetItem* item)
{
    tables::Table* table = tables_.find(alias_);
    const bool on = item->checkState() == Qt::Checked;
    if (table && table->go(item->data(Qt::UserRole).toInt()))
        table->replace(tickField_, on);
    emit ticked(row(item), on);
}

}  // namespace orl::designer
