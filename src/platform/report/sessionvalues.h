#pragma once
// `ALIAS.FIELD` read from the running screen's set of open tables, at each
// table's current row.

#include "platform/report/expression.h"

namespace orl::tables {
class Session;
}

namespace orl::report {

class SessionValues : public TableValues {
public:
    explicit SessionValues(tables::Session& session) : session_(session) {}
    Result tableValue(const QString& alias, const QString& field) const override;

private:
    tables::Session& session_;
};

}  // namespace orl::report
