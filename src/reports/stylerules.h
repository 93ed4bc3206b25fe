#pragma once
// The restyling of a report layout as data: a rule set is a list of rules,
// each naming the layout objects it recognises and the row fields whose
// values it copies into them. One walk applies any rule set, so a product
// adds its own set without a walk of its own.

#include "platform/report/layout.h"
#include "themes/themefields.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace orl::tables {
class Table;
}

namespace orl::reports {

// The row a rule reads: the current theme, or the printed page's own row.
enum class ValueRow { Theme, Page };

// The fields of one colour, and of one text styling, in a row: the theme
// table's own groups.
using ColourFields = themes::ColourFields;
using TextStyleFields = themes::TextElement;

// Objects of `kind` whose upper-cased expression begins with one of `keys`
// get `fontsize`, `fontface`, `fontstyle` and the pen colour from `fields`.
struct TextRule {
    QStringList keys;  // upper case; blanks count; none: every expression
    report::ObjectKind kind = report::ObjectKind::Field;
    ValueRow from = ValueRow::Theme;
    TextStyleFields fields;
    std::optional<int> code = std::nullopt;  // the `objcode` the object must carry; empty matches any
};

// A colour written as it stands, not read from a row.
struct FixedColour {
    int red = 0, green = 0, blue = 0;
};

// Rectangles of a role code (`objcode`), or every line, get colours and
// widths from the theme row; what a rule leaves empty is not written.
struct ShapeRule {
    report::ObjectKind kind = report::ObjectKind::Rectangle;
    std::optional<int> role;  // rectangles only; empty matches any
    QString commentPrefix;    // upper case; the upper-cased `comment` must begin with it
    std::optional<ColourFields> fill;
    std::optional<ColourFields> pen;
    std::optional<FixedColour> fixedPen;  // written after `pen`
    QString penSizeField;             // a theme field that gives `pensize`
    std::optional<double> penSize;    // or a fixed one
    std::optional<int> offset;
};

using Rule = std::variant<TextRule, ShapeRule>;

struct RuleSet {
    QString name;
    std::vector<Rule> rules;
};

// The rows the rules read. A row that is missing or not on a record (past
// the end of its table) gives nothing: the rules that read it are skipped
// and the objects keep the styling the layout file holds.
struct StylingRows {
    const tables::Table* theme = nullptr;
    const tables::Table* page = nullptr;
};

// Visits every row of the layout table once, from the first, and writes
// what each matching rule gives. Columns that already hold the value are
// not written again.
void applyRules(tables::Table& layout, const RuleSet& rules, const StylingRows& rows);
// Whether that walk would write anything; it writes nothing.
bool rulesWouldChange(tables::Table& layout, const RuleSet& rules, const StylingRows& rows);

// The same walk over a layout held in memory, so a designer draws its page
// in the theme it will print in without writing the layout file.
void applyRules(report::Layout& layout, const RuleSet& rules, const StylingRows& rows);

// Whether a rule recognises a layout object of `kind`, role code `code`,
// expression `expr` and comment `comment` (as stored; upper-cased here).
bool matches(const Rule& rule, int kind, int code, const QString& expr, const QString& comment = {});

}  // namespace orl::reports
