#pragma once
// The styling each product's designer gives its pages before it prints them,
// which the order gives them too.

#include "order/orderkinds.h"
#include "reports/stylerules.h"

namespace orl::order {

// The rule set of the card, poster or book designer; null for a product whose
// designer is not in this version.
const reports::RuleSet* productRuleSet(OrderKind kind);

}  // namespace orl::order
