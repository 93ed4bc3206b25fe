/*
 * Serves the registry rows to a view as two columns, name and then kind, answering each cell
 * straight from the stored vector, which setRows alone replaces.
 */
#include "shell/projectlistmodel.h"

namespace orl::shell {

void ProjectListModel::setRows(std::vector<RegistryEntry> rows)
{
    // The swap has to stay between these two calls, so that an attached view drops its old indexes
    // and asks for the row count again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ProjectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ProjectListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const RegistryEntry& entry = rows_[size_t(index.row())];
    return index.column() == 0 ? entry.name : entry.kind;
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Project Name") : QStringLiteral("Project Type");
}

}  // namespace orl::shell
