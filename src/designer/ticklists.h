#pragma once
// The print tick lists of the calendar designers: `ucaldata`, the calendar
// projects whose day texts print with this one, and `tdateset`, the date
// sets. Filled when a designer opens (only the opened project ticked, the
// date sets as stored) and written back to `cdata.c_checked` and
// `dateset.ds_checked` where the designer stores them.

#include <QListWidget>
#include <QString>

namespace orl::tables {
class Session;
class Table;
}

namespace orl::designer {

// Opens both lists for exclusive use and refills them: in `cdata` every
// project's tick cleared and the opened project's set, then one `ucaldata`
// row per project of `cdata` in name order and one `tdateset` row per date
// set in identifier order, each with its tick. Throws tables::TableError.
void fillTickLists(tables::Session& tables, const QString& project);
// The same lists with every tick as `cdata` and `dateset` store it, none
// changed (the annual designer, which shows no lists).
void fillTickListsAsStored(tables::Session& tables);

// The lists' ticks into `dateset.ds_checked` (by set name, trimmed, exact)
// and `cdata.c_checked` (by project name, trimmed, whole), every listed row
// whether changed or not. Throws tables::TableError.
void writeBackTicks(tables::Session& tables);

// One list on screen: a tick box and a name per row of `alias`; a click on
// a box writes the row's tick at once.
class TickList : public QListWidget {
    Q_OBJECT
public:
    TickList(tables::Session& tables, QString alias, QString tickField, QString nameField,
             QWidget* parent = nullptr);

    // Fills the list again from the table.
    void reread();
    // Moves the table to its first row.
    void toFirstRow();
    // Ticks or unticks row `index` as a click on its box does.
    void toggle(int index);

signals:
    void ticked(int index, bool on);

private:
    void write(QListWidgetItem* item);

    tables::Session& tables_;
    QString alias_;
    QString tickField_;
    QString nameField_;
    bool filling_ = false;
};

}  // namespace orl::designer
