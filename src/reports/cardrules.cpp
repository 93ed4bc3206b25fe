// The styling of the photo products' layouts. Rules are tried in order on
// every object and a later rule overwrites an earlier one, so the message
// box and the picture borders end with their own look over that of every
// rectangle.

#include "reports/commoncode.h"
#include "themes/themefields.h"

namespace orl::reports {

namespace {

namespace tf = themes;

// A fill of its own with a black outline one point wide.
ShapeRule outlinedFill(const ColourFields& fill)
{
    ShapeRule rule;
    rule.fill = fill;
    rule.penSize = 1;
    rule.fixedPen = FixedColour{0, 0, 0};
    return rule;
}

Rule textRule(const QString& key, const TextStyleFields& fields)
{
    return TextRule{{key}, report::ObjectKind::Field, ValueRow::Theme, fields};
}

}  // namespace

namespace productrules {

ShapeRule everyRectangle()
{
    ShapeRule rule;
    rule.fill = tf::shape::background;
    rule.pen = tf::shape::grid;
    rule.penSizeField = tf::kGridWidth;
    return rule;
}

ShapeRule messageBox()
{
    ShapeRule rule = outlinedFill(tf::shape::messageRectangle);
    rule.commentPrefix = QStringLiteral("MESSAGEBOX");
    return rule;
}

ShapeRule pictureBorder()
{
    ShapeRule rule = outlinedFill(tf::shape::pictureBorder);
    rule.role = 9;
    return rule;
}

}  // namespace productrules

const RuleSet& cardRuleSet()
{
    static const RuleSet set{QStringLiteral("card"),
                             {textRule(QStringLiteral("CCARD.HEADERTEXT"), tf::text::cardTitle),
                              textRule(QStringLiteral("CCARD.MESSAGETEX"), tf::text::cardMessage),
                              productrules::everyRectangle(), productrules::messageBox(),
                              productrules::pictureBorder()}};
    return set;
}

// A text rule without keys takes every field: all of a poster's are its text.
const RuleSet& posterRuleSet()
{
    static const RuleSet set{QStringLiteral("poster"),
                             {TextRule{{}, report::ObjectKind::Field, ValueRow::Theme, tf::text::posterText},
                              productrules::everyRectangle(),
                              productrules::pictureBorder()}};
    return set;
}

}  // namespace orl::reports
