#pragma once
// The launcher's list of saved projects as a model for its view: the rows
// are kept as read from the registry and the view asks only for those it
// shows, so a list of many thousand projects costs no widget items.

#include "shell/projectstore.h"

#include <QAbstractTableModel>
#include <vector>

namespace orl::shell {

class ProjectListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The list shows these rows, in this order, from now on.
    void setRows(std::vector<RegistryEntry> rows);
    const RegistryEntry& row(int index) const { return rows_[size_t(index)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RegistryEntry> rows_;
};

}  // namespace orl::shell
