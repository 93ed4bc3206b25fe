#include "order/productrules.h"

#include "reports/commoncode.h"

namespace orl::order {

const reports::RuleSet* productRuleSet(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Book:
    case OrderKind::PosterBook: return &reports::bookRuleSet();
    default: return nullptr;
    }
}

}  // namespace orl::order
