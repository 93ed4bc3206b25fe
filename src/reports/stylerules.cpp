#include "reports/stylerules.h"

#include "platform/report/layoutcolumns.h"
#include "platform/tables/table.h"
#include "platform/tables/text.h"

#include <QVariant>
#include <cmath>
#include <functional>

namespace orl::reports {

namespace {

using report::ObjectKind;

namespace col = report::col;

bool onRecord(const tables::Table* row) { return row && !row->eof() && !row->bof(); }

// The stored expression without the blanks that pad it to the column's
// width; blanks in front belong to the expression.
QString keyText(const QString& stored)
{
    return tables::trimTrailingBlanks(stored).toUpper();
}

bool beginsWithAny(const QString& upperExpr, const QStringList& keys)
{
    if (keys.isEmpty())
        return true;
    for (const QString& key : keys)
        if (upperExpr.startsWith(key))
            return true;
    return false;
}

// Writing an unchanged value would only rewrite the record.
void setNumber(tables::Table& layout, const QString& column, double value)
{
    if (std::abs(layout.number(column) - value) > 1e-9)
        layout.replace(column, value);
}

void setText(tables::Table& layout, const QString& column, const QString& value)
{
    if (layout.trimmed(column) != value)
        layout.replace(column, value);
}

void setColour(tables::Table& layout, const QString& red, const QString& green, const QString& blue,
               const tables::Table& source, const ColourFields& from)
{
    setNumber(layout, red, source.integer(from.red));
    setNumber(layout, green, source.integer(from.green));
    setNumber(layout, blue, source.integer(from.blue));
}

struct Applier {
    tables::Table& layout;
    const StylingRows& rows;

    void operator()(const TextRule& rule) const
    {
        const tables::Table* source = rule.from == ValueRow::Theme ? rows.theme : rows.page;
        if (!onRecord(source))
            return;
        const TextStyleFields& f = rule.fields;
        setNumber(layout, col::fontsize, source->number(f.size));
        setText(layout, col::fontface, source->trimmed(f.font));
        setNumber(layout, col::fontstyle, source->integer(f.style));
        setColour(layout, col::penred, col::pengreen, col::penblue, *source, f.colour);
    }

    void operator()(const ShapeRule& rule) const
    {
        if (!onRecord(rows.theme))
            return;
        const tables::Table& theme = *rows.theme;
        if (rule.fill)
            setColour(layout, col::fillred, col::fillgreen, col::fillblue, theme, *rule.fill);
        if (rule.pen)
            setColour(layout, col::penred, col::pengreen, col::penblue, theme, *rule.pen);
        if (rule.fixedPen) {
            setNumber(layout, col::penred, rule.fixedPen->red);
            setNumber(layout, col::pengreen, rule.fixedPen->green);
            setNumber(layout, col::penblue, rule.fixedPen->blue);
        }
        if (!rule.penSizeField.isEmpty())
            setNumber(layout, col::pensize, theme.number(rule.penSizeField));
        else if (rule.penSize)
            setNumber(layout, col::pensize, *rule.penSize);
        if (rule.offset)
            setNumber(layout, col::offset, *rule.offset);
    }
};

QColor colourOf(const tables::Table& source, const ColourFields& from)
{
    auto channel = [&](const QString& field) { return qBound(0, source.integer(field), 255); };
    return QColor(channel(from.red), channel(from.green), channel(from.blue));
}

struct ObjectApplier {
    report::LayoutObject& object;
    const StylingRows& rows;

    void operator()(const TextRule& rule) const
    {
        const tables::Table* source = rule.from == ValueRow::Theme ? rows.theme : rows.page;
        if (!onRecord(source))
            return;
        const TextStyleFields& f = rule.fields;
        object.fontSize = source->number(f.size);
        object.fontFace = source->trimmed(f.font);
        object.fontStyle = source->integer(f.style);
        object.pen = colourOf(*source, f.colour);
    }

    void operator()(const ShapeRule& rule) const
    {
        if (!onRecord(rows.theme))
            return;
        const tables::Table& theme = *rows.theme;
        if (rule.fill)
            object.fill = colourOf(theme, *rule.fill);
        if (rule.pen)
            object.pen = colourOf(theme, *rule.pen);
        if (rule.fixedPen)
            object.pen = QColor(rule.fixedPen->red, rule.fixedPen->green, rule.fixedPen->blue);
        if (!rule.penSizeField.isEmpty())
            object.penSize = theme.number(rule.penSizeField);
        else if (rule.penSize)
            object.penSize = *rule.penSize;
        if (rule.offset)
            object.offset = *rule.offset;
    }
};

// `comment` is only read for rule sets that ask for it.
bool matchesUpper(const Rule& rule, int kind, int code, const QString& upperExpr,
                  const std::function<QString()>& upperComment)
{
    if (const auto* text = std::get_if<TextRule>(&rule))
        return kind == int(text->kind) && (!text->code || *text->code == code)
               && beginsWithAny(upperExpr, text->keys);
    const auto& shape = std::get<ShapeRule>(rule);
    if (kind != int(shape.kind))
        return false;
    if (shape.kind == ObjectKind::Rectangle && shape.role && *shape.role != code)
        return false;
    return shape.commentPrefix.isEmpty() || upperComment().startsWith(shape.commentPrefix);
}

bool readsComments(const RuleSet& rules)
{
    for (const Rule& rule : rules.rules)
        if (const auto* shape = std::get_if<ShapeRule>(&rule); shape && !shape->commentPrefix.isEmpty())
            return true;
    return false;
}

}  // namespace

bool matches(const Rule& rule, int kind, int code, const QString& expr, const QString& comment)
{
    return matchesUpper(rule, kind, code, keyText(expr), [&] { return comment.toUpper(); });
}

void applyRules(tables::Table& layout, const RuleSet& rules, const StylingRows& rows)
{
    const Applier apply{layout, rows};
    const bool comments = readsComments(rules);
    layout.forEach([&](tables::Table& row) {
        const int kind = row.integer(col::objtype);
        const int code = row.integer(col::objcode);
        const QString expr = keyText(row.text(col::expr));
        // Read once per row, before any rule writes to it.
        const QString comment = comments ? row.text(col::comment).toUpper() : QString();
        const auto upperComment = [&] { return comment; };
        for (const Rule& rule : rules.rules) {
            if (matchesUpper(rule, kind, code, expr, upperComment))
                std::visit(apply, rule);
        }
    });
}

void applyRules(report::Layout& layout, const RuleSet& rules, const StylingRows& rows)
{
    for (report::LayoutObject& object : layout.objects) {
        const QString expr = keyText(object.expr);
        const QString comment = object.comment.toUpper();
        const auto upperComment = [&] { return comment; };
        const ObjectApplier apply{object, rows};
        for (const Rule& rule : rules.rules) {
            if (matchesUpper(rule, object.kind, object.code, expr, upperComment))
                std::visit(apply, rule);
        }
    }
}

}  // namespace orl::reports
