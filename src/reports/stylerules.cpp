#include "reports/stylerules.h"

#include "platform/report/layoutcolumns.h"
#include "platform/tables/table.h"
#include "platform/tables/text.h"

#include <QHash>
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

// A colour's red, green and blue as a rule gives them, unchecked.
struct Channels {
    int red = 0, green = 0, blue = 0;
};

// A styling row's values, each field read from its table once per walk: a
// rule set reads the same few fields of a wide theme row for every object
// it styles. The rows stay on their records while a layout is styled.
class RowReader {
public:
    explicit RowReader(const tables::Table* row) : row_(onRecord(row) ? row : nullptr) {}

    bool hasRecord() const { return row_ != nullptr; }
    double number(const QString& field) const
    {
        return remembered(numbers_, field, [&] { return row_->number(field); });
    }
    int integer(const QString& field) const
    {
        return remembered(integers_, field, [&] { return row_->integer(field); });
    }
    QString trimmed(const QString& field) const
    {
        return remembered(texts_, field, [&] { return row_->trimmed(field); });
    }

private:
    template <typename Value, typename Read>
    static Value remembered(QHash<QString, Value>& kept, const QString& field, Read read)
    {
        auto it = kept.constFind(field);
        if (it == kept.cend())
            it = kept.insert(field, read());
        return *it;
    }

    const tables::Table* row_;
    mutable QHash<QString, double> numbers_;
    mutable QHash<QString, int> integers_;
    mutable QHash<QString, QString> texts_;
};

Channels channelsOf(const RowReader& source, const ColourFields& from)
{
    return {source.integer(from.red), source.integer(from.green), source.integer(from.blue)};
}

// The styling rows of one walk.
struct RowReaders {
    RowReader theme, page;
    explicit RowReaders(const StylingRows& rows) : theme(rows.theme), page(rows.page) {}
};

// What a matching rule gives, handed to `target` (a layout row or a layout
// object in memory), so both kinds of layout read the rules alike.
template <typename Target>
struct RuleApplier {
    Target& target;
    const RowReaders& rows;

    void operator()(const TextRule& rule) const
    {
        const RowReader& source = rule.from == ValueRow::Theme ? rows.theme : rows.page;
        if (!source.hasRecord())
            return;
        const TextStyleFields& f = rule.fields;
        target.text(source.number(f.size), source.trimmed(f.font), source.integer(f.style));
        target.pen(channelsOf(source, f.colour));
    }

    void operator()(const ShapeRule& rule) const
    {
        if (!rows.theme.hasRecord())
            return;
        const RowReader& theme = rows.theme;
        if (rule.fill)
            target.fill(channelsOf(theme, *rule.fill));
        if (rule.pen)
            target.pen(channelsOf(theme, *rule.pen));
        if (rule.fixedPen)
            target.fixedPen({rule.fixedPen->red, rule.fixedPen->green, rule.fixedPen->blue});
        if (!rule.penSizeField.isEmpty())
            target.penSize(theme.number(rule.penSizeField));
        else if (rule.penSize)
            target.penSize(*rule.penSize);
        if (rule.offset)
            target.offset(*rule.offset);
    }
};

// A row of a layout table. Writing an unchanged value would only rewrite
// the record. With `changes`, nothing is written: it is only told whether
// something would be.
struct RowTarget {
    tables::Table& layout;
    bool* changes = nullptr;

    template <typename Value>
    void write(const QString& column, const Value& value) const
    {
        if (changes)
            *changes = true;
        else
            layout.replace(column, value);
    }
    void number(const QString& column, double value) const
    {
        if (std::abs(layout.number(column) - value) > 1e-9)
            write(column, value);
    }
    void channels(const QString& red, const QString& green, const QString& blue, const Channels& c) const
    {
        number(red, c.red);
        number(green, c.green);
        number(blue, c.blue);
    }

    void text(double size, const QString& face, int style) const
    {
        number(col::fontsize, size);
        if (layout.trimmed(col::fontface) != face)
            write(col::fontface, face);
        number(col::fontstyle, style);
    }
    void pen(const Channels& c) const { channels(col::penred, col::pengreen, col::penblue, c); }
    void fixedPen(const Channels& c) const { pen(c); }
    void fill(const Channels& c) const { channels(col::fillred, col::fillgreen, col::fillblue, c); }
    void penSize(double size) const { number(col::pensize, size); }
    void offset(int offset) const { number(col::offset, offset); }
};

// A layout object in memory, whose colours hold channels from 0 to 255.
struct ObjectTarget {
    report::LayoutObject& object;

    static QColor bounded(const Channels& c)
    {
        return QColor(qBound(0, c.red, 255), qBound(0, c.green, 255), qBound(0, c.blue, 255));
    }

    void text(double size, const QString& face, int style) const
    {
        object.fontSize = size;
        object.fontFace = face;
        object.fontStyle = style;
    }
    void pen(const Channels& c) const { object.pen = bounded(c); }
    void fixedPen(const Channels& c) const { object.pen = QColor(c.red, c.green, c.blue); }
    void fill(const Channels& c) const { object.fill = bounded(c); }
    void penSize(double size) const { object.penSize = size; }
    void offset(int offset) const { object.offset = offset; }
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

namespace {

void applyToRows(tables::Table& layout, const RuleSet& rules, const StylingRows& rows, RowTarget target)
{
    const RowReaders readers(rows);
    const RuleApplier<RowTarget> apply{target, readers};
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

}  // namespace

void applyRules(tables::Table& layout, const RuleSet& rules, const StylingRows& rows)
{
    applyToRows(layout, rules, rows, RowTarget{layout});
}

bool rulesWouldChange(tables::Table& layout, const RuleSet& rules, const StylingRows& rows)
{
    bool changes = false;
    applyToRows(layout, rules, rows, RowTarget{layout, &changes});
    return changes;
}

void applyRules(report::Layout& layout, const RuleSet& rules, const StylingRows& rows)
{
    const RowReaders readers(rows);
    for (report::LayoutObject& object : layout.objects) {
        const QString expr = keyText(object.expr);
        const QString comment = object.comment.toUpper();
        const auto upperComment = [&] { return comment; };
        ObjectTarget target{object};
        const RuleApplier<ObjectTarget> apply{target, readers};
        for (const Rule& rule : rules.rules) {
            if (matchesUpper(rule, object.kind, object.code, expr, upperComment))
                std::visit(apply, rule);
        }
    }
}

}  // namespace orl::reports
