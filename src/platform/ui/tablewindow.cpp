/*
 * The constructor does all the work: it copies the given cells into a grid and puts that grid
 * above a Close button. The window keeps no reference to the lists, so later changes to them do
 * not show.
 */
#include "platform/ui/tablewindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orl::ui {

TableWindow::TableWindow(const QString& title, const QStringList& columns, const QList<QStringList>& rows,
                         QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(int(rows.size()), int(columns.size()), this))
{
    setObjectName("tableWindow");
    setWindowTitle(title);
    setModal(true);
    grid_->setObjectName("rows");
    grid_->setHorizontalHeaderLabels(columns);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < rows.size(); ++r) {
        // Rows may differ in length: with three columns, a row of two leaves its last cell without
        // an item, so the grid's item() is null there, and a row of five loses its last two
        // values.
        for (int c = 0; c < columns.size() && c < rows[r].size(); ++c) {
            // A memo of several lines shows its first line; the tooltip holds it whole.
            const QString text = rows[r][c];
            // Either line-break character ends the first line, so "a\r\nb" shows "a".
            auto* item = new QTableWidgetItem(text.section(QRegularExpression("[\r\n]"), 0, 0));
            if (text.contains(u'\n') || text.contains(u'\r'))
                item->setToolTip(text);
            grid_->setItem(r, c, item);
        }
    }
    grid_->resizeColumnsToContents();
    grid_->horizontalHeader()->setMaximumSectionSize(320);

    auto* close = new QPushButton("Close", this);
    close->setObjectName("closeButton");
    // Close ends the dialog as accepted, Esc as rejected.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* page = new QVBoxLayout(this);
    page->addWidget(grid_);
    page->addLayout(buttons);
    resize(900, 480);
}

}  // namespace orl::ui
