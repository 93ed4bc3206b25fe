#include "order/productrules.h"

namespace orl::order {

const reports::RuleSet* productRuleSet(OrderKind)
{
    return nullptr;
}

}  // namespace orl::order
