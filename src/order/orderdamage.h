#pragma once
// The check of the tables an order reads, made at Send before anything is
// written: a table that is damaged, or was damaged behind the program's
// back since it was opened, stops the order.

#include <QString>

namespace orl::tables {
class Session;
}

namespace orl::order {

// What is wrong with the tables open in the order screen's set, each looked
// at again as it is on disk now and every text of its visible rows read;
// empty when all are sound.
QString damageOfOrderTables(tables::Session& tables);

// The message that stops the order.
QString damagedOrderMessage(const QString& damage);

}  // namespace orl::order
