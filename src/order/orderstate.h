#pragma once
// The state an order screen opens in, which the generators expect: the
// project's rows of the product table, cdata and phonenumbers limited to the
// project (a wall or CD-case calendar on its January row), the event colour
// of the first theme, the month grids of the year and the month names
// loaded, January picked, and the tables the layouts read open.

#include "order/orderkinds.h"

#include <QString>
#include <optional>

namespace orl::calendar {
class MonthContext;
}
namespace orl::tables {
class Session;
}

namespace orl::order {

// The product table of a kind and the field that names the project in it.
struct PageTable {
    QString table;
    QString keyField;
};
PageTable pageTableOf(OrderKind kind);

void openOrderState(tables::Session& tables, calendar::MonthContext& month, std::optional<OrderKind> kind,
                    const QString& calname, int startyear);

}  // namespace orl::order
