#include "reports/commoncode.h"

#include "reports/themefields.h"

namespace orl::reports {

namespace {

namespace tf = themefields;

// The rectangle behind a message text: its comment begins with this.
const QString kMessageBoxComment = QStringLiteral("MESSAGEBOX");
constexpr int kPictureBorderRole = 9;

// A fill of its own with a black outline one point wide.
ShapeRule outlinedFill(const ColourFields& fill)
{
    ShapeRule rule;
    rule.fill = fill;
    rule.penSize = 1;
    rule.fixedPen = FixedColour{0, 0, 0};
    return rule;
}

}  // namespace

// In this order: a later rule overwrites what an earlier one wrote.
const RuleSet& bookRuleSet()
{
    static const RuleSet set = [] {
        TextRule texts{{}, report::ObjectKind::Field, ValueRow::Theme, tf::bookText, 0};

        ShapeRule background;
        background.fill = tf::pageBorder;
        background.pen = tf::grid;
        background.penSizeField = tf::gridWidth;

        ShapeRule message = outlinedFill(tf::messageBoxFill);
        message.commentPrefix = kMessageBoxComment;

        ShapeRule pictureBorder = outlinedFill(tf::pictureBorder);
        pictureBorder.role = kPictureBorderRole;

        return RuleSet{QStringLiteral("book"), {texts, background, message, pictureBorder}};
    }();
    return set;
}

}  // namespace orl::reports
