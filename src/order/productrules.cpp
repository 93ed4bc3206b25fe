/*
 * Maps an order kind to the shared rule set for its pages, with both book kinds using the same
 * one.
 */
#include "order/productrules.h"

#include "reports/commoncode.h"

namespace orl::order {

const reports::RuleSet* productRuleSet(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Book:
    case OrderKind::PosterBook: return &reports::bookRuleSet();
    case OrderKind::Card: return &reports::cardRuleSet();
    case OrderKind::Poster: return &reports::posterRuleSet();
    case OrderKind::Wall:
    case OrderKind::Cd:
    case OrderKind::Annual: break;
    }
    // Callers must test for null before using the result.
    return nullptr;
}

}  // namespace orl::order
