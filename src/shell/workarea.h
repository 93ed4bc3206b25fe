#pragma once
// A table opened under an alias of its own for the length of one operation,
// so that the operation sees every row whatever filter, order or current row
// the screen holds on its own work area of that table, and leaves them alone.

#include "platform/tables/session.h"

namespace orl::shell {

class WorkArea {
public:
    WorkArea(tables::Session& tables, const QString& table,
             tables::OpenMode mode = tables::OpenMode::Shared);
    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    tables::Table& operator*() const { return *table_; }
    tables::Table* operator->() const { return table_; }

    // Visits every visible row by record number; the visitor may mark the
    // row deleted or change it.
    template <typename Visit>
    void eachRow(Visit visit) const
    {
        const int rows = table_->recCount();
        for (int r = 1; r <= rows; ++r)
            if (table_->go(r))
                visit(*table_);
    }

private:
    tables::Session& tables_;
    QString alias_;
    QString selectedBefore_;
    tables::Table* table_;
};

}  // namespace orl::shell
