/*
 * Turns a rule set and a theme row into a function that restyles layouts later. That function
 * holds the styled layout and its row index through shared pointers, and reads neither the rules
 * nor the theme row again.
 */
#include "designer/pagestyling.h"

#include <QHash>
#include <memory>

namespace orl::designer {

LayoutPage::Styling themeStyling(const report::LayoutDescription& description, const reports::RuleSet& rules,
                                 const tables::Table* theme)
{
    // Styled once, now; the drawing copies each object's styling by its row.
    auto styled = std::make_shared<report::Layout>(description.toLayout());
    reports::applyRules(*styled, rules, {theme, nullptr});
    auto byRow = std::make_shared<QHash<int, int>>();
    // If two objects share a row, the later one's position replaces the earlier.
    for (int i = 0; i < int(styled->objects.size()); ++i)
        byRow->insert(styled->objects[size_t(i)].row, i);
    return [styled, byRow](report::Layout& layout) {
        for (report::LayoutObject& object : layout.objects) {
            const auto it = byRow->constFind(object.row);
            // An object whose row the styled layout lacks keeps its own look.
            if (it == byRow->constEnd())
                continue;
            const report::LayoutObject& from = styled->objects[size_t(*it)];
            object.fontFace = from.fontFace;
            object.fontSize = from.fontSize;
            object.fontStyle = from.fontStyle;
            object.pen = from.pen;
            object.fill = from.fill;
            object.penSize = from.penSize;
            object.offset = from.offset;
        }
    };
}

}  // namespace orl::designer
