#include "shell/workarea.h"

namespace orl::shell {

namespace {
int nextAreaNumber = 0;
}

WorkArea::WorkArea(tables::Session& tables, const QString& table, tables::OpenMode mode)
    : tables_(tables), alias_(QString("wa%1_%2").arg(++nextAreaNumber).arg(table))
{
    if (const tables::Table* current = tables_.current())
        selectedBefore_ = current->alias();
    table_ = &tables_.open(table, alias_, mode);
}

WorkArea::~WorkArea()
{
    tables_.close(alias_);
    // The screen's routines talk through its current table: give it back.
    if (!selectedBefore_.isEmpty() && tables_.isOpen(selectedBefore_))
        tables_.select(selectedBefore_);
}

}  // namespace orl::shell
