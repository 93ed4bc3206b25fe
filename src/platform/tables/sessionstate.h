#pragma once
// The inside of a Session, shared by its files.

#include "platform/tables/session.h"

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace orl::tables {

struct Session::State {
    struct Open {
        QString alias;
        std::unique_ptr<QTemporaryDir> resultFolder;  // only for a query result
        std::unique_ptr<Table> table;                 // closed before its folder goes
    };
    QStringList searchPath;
    std::vector<Open> tables;
    Table* current = nullptr;
    YearDigits years = YearDigits::Two;
    DamageReporter damageReporter;
    std::set<QString> damageReported;  // table files already told about

    std::vector<Open>::iterator findOpen(const QString& alias)
    {
        return std::find_if(tables.begin(), tables.end(),
                            [&](const Open& o) { return o.alias.compare(alias, Qt::CaseInsensitive) == 0; });
    }
};

}  // namespace orl::tables
