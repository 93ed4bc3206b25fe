/*
 * Goes through the session's aliases, rechecks the table found under each and joins the distinct
 * damage texts, which the second function puts into the message for the user.
 */
#include "order/orderdamage.h"

#include "platform/tables/session.h"
#include "platform/tables/table.h"

#include <QStringList>

namespace orl::order {

QString damageOfOrderTables(tables::Session& tables)
{
    QStringList found;
    // An alias without a table is skipped, and a text two tables share is reported once.
    for (const QString& alias : tables.aliases())
        if (tables::Table* table = tables.find(alias))
            if (const QString damage = table->recheckVisibleRows(); !damage.isEmpty() && !found.contains(damage))
                found << damage;
    return found.join(u'\n');
}

QString damagedOrderMessage(const QString& damage)
{
    return QStringLiteral("The order's files cannot be written, because a table they are made from is damaged. "
                          "Nothing was written or uploaded.\n%1\n"
                          "Please restore the table from a backup and send the order again.")
        .arg(damage);
}

}  // namespace orl::order
