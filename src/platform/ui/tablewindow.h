#pragma once
// The read-only table window: rows of a query result under their column
// names, nothing editable, closed by Close, Esc or the close box.

#include <QDialog>
#include <QList>
#include <QStringList>

class QTableWidget;

namespace orl::ui {

class TableWindow : public QDialog {
    Q_OBJECT
public:
    TableWindow(const QString& title, const QStringList& columns, const QList<QStringList>& rows,
                QWidget* parent = nullptr);

    QTableWidget& grid() const { return *grid_; }

private:
    QTableWidget* grid_;
};

}  // namespace orl::ui
