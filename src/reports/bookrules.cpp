#include "reports/commoncode.h"

#include "themes/themefields.h"

namespace orl::reports {

namespace tf = themes;

// In this order: a later rule overwrites what an earlier one wrote.
const RuleSet& bookRuleSet()
{
    static const RuleSet set = [] {
        TextRule texts{{}, report::ObjectKind::Field, ValueRow::Theme, tf::text::bookText, 0};

        return RuleSet{QStringLiteral("book"),
                       {texts, productrules::everyRectangle(), productrules::messageBox(),
                        productrules::pictureBorder()}};
    }();
    return set;
}

}  // namespace orl::reports
