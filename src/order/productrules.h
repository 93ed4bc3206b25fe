#pragma once
// The styling each product's designer gives its pages before it prints them,
// which the order gives them too.

#include "order/orderkinds.h"
#include "reports/stylerules.h"

namespace orl::order {

// The rule set of the card, poster or book designer; null for the calendars,
// whose pages take the order's calendar styling.
const reports::RuleSet* productRuleSet(OrderKind kind);

}  // namespace orl::order
