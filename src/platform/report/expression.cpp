/*
 * Turns the text of an expression into a tree once and then computes its value as often as asked.
 * parse() runs the tokenizer and a recursive descent parser, which build immutable nodes;
 * evaluate() walks them with an Evaluator that asks the two value sources for fields and screen
 * values. Numbers from the sources become doubles on the way in, so the type checks know one
 * number type. Faults travel as exceptions inside, ParseError while parsing and QString while
 * evaluating, and both leave as the error text of an Evaluation.
 */
#include "platform/report/expression.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace orl::report {

// One node of the tree; `type` decides which of the other members mean something. Nodes are shared
// as const, so copies of an Expression use the same tree.
struct Expression::Node {
    enum class Type { Literal, TableField, ScreenValue, Call, Plus };
    Type type = Type::Literal;
    QVariant literal;
    QString first;   // alias, screen value name or function name
    QString second;  // field name
    // A Plus has exactly two, a ScreenValue none or its index, and a Call its arguments in written
    // order.
    std::vector<std::shared_ptr<const Node>> children;  // arguments, index, operands
};

namespace {

using Node = Expression::Node;
using NodePtr = std::shared_ptr<const Node>;

const QString kScreenWord = QStringLiteral("SCREEN");

struct Token {
    enum class Type { End, Identifier, Number, Text, Symbol };
    Type type = Type::End;
    QString text;
    // Counts from 0; the messages add 1 for the reader.
    int position = 0;
};

class ParseError {
public:
    explicit ParseError(QString message) : message(std::move(message)) {}
    QString message;
};

// There is no minus sign and no exponent: "-" is refused, and "1e3" becomes the number 1 followed
// by the name e3, which the parser then rejects.
std::vector<Token> tokenize(const QString& text)
{
    std::vector<Token> tokens;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isLetter() || c == u'_') {
            const int start = i;
            while (i < n && (text[i].isLetterOrNumber() || text[i] == u'_'))
                ++i;
            tokens.push_back({Token::Type::Identifier, text.mid(start, i - start), start});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            const int start = i;
            while (i < n && text[i].isDigit())
                ++i;
            // A point belongs to the number only when a digit follows. "1.5" and ".5" are single
            // tokens, while "1." gives the number 1 and a separate "." symbol.
            if (i < n && text[i] == u'.' && i + 1 < n && text[i + 1].isDigit()) {
                ++i;
                while (i < n && text[i].isDigit())
                    ++i;
            }
            tokens.push_back({Token::Type::Number, text.mid(start, i - start), start});
        } else if (c == u'"' || c == u'\'') {
            // A text has no escape signs: it runs to the next quote of the same kind, so a text
            // with a double quote inside has to stand in single quotes.
            const int start = i;
            const int close = text.indexOf(c, i + 1);
            if (close < 0)
                throw ParseError(QStringLiteral("a text begun at character %1 is not closed").arg(start + 1));
            tokens.push_back({Token::Type::Text, text.mid(i + 1, close - i - 1), start});
            i = close + 1;
        } else if (QStringLiteral(".[](),+").contains(c)) {
            tokens.push_back({Token::Type::Symbol, QString(c), i});
            ++i;
        } else {
            throw ParseError(QStringLiteral("\"%1\" at character %2 is not allowed").arg(c).arg(i + 1));
        }
    }
    // The closing End token lets peek() look ahead without a bounds check. The parser methods that
    // take it throw at once, so no read goes past it.
    tokens.push_back({Token::Type::End, {}, int(n)});
    return tokens;
}

// Each parse method starts at the current token and leaves pos_ just behind what it has used.
// parseSum() and parseTerm() call each other for brackets, arguments and indexes, so a full sum
// may stand in any of these.
class Parser {
public:
    explicit Parser(const QString& text) : tokens_(tokenize(text)) {}

    NodePtr parseAll()
    {
        if (peek().type == Token::Type::End)
            throw ParseError(QStringLiteral("the expression is empty"));
        NodePtr root = parseSum();
        // Something left over means the text went on after a complete expression, as in "1 2".
        if (peek().type != Token::Type::End)
            throw ParseError(QStringLiteral("unexpected \"%1\" at character %2")
                                 .arg(peek().text).arg(peek().position + 1));
        return root;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    Token take() { return tokens_[pos_++]; }
    bool takeSymbol(QChar symbol)
    {
        if (peek().type == Token::Type::Symbol && peek().text == symbol) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expectSymbol(QChar symbol)
    {
        if (!takeSymbol(symbol))
            throw ParseError(QStringLiteral("\"%1\" expected at character %2")
                                 .arg(symbol).arg(peek().position + 1));
    }

    // Groups from the left: 1 + 2 + 3 becomes (1 + 2) + 3. The grouping shows with mixed kinds,
    // since 1 + 2 + "a" adds the numbers first and only then fails on the text.
    NodePtr parseSum()
    {
        NodePtr left = parseTerm();
        while (takeSymbol(u'+')) {
            auto plus = std::make_shared<Node>();
            plus->type = Node::Type::Plus;
            plus->children = {left, parseTerm()};
            left = plus;
        }
        return left;
    }

    NodePtr parseTerm()
    {
        const Token token = take();
        switch (token.type) {
        case Token::Type::Number:
        case Token::Type::Text: {
            auto node = std::make_shared<Node>();
            node->literal = token.type == Token::Type::Number ? QVariant(token.text.toDouble())
                                                              : QVariant(token.text);
            return node;
        }
        case Token::Type::Symbol:
            if (token.text == u'(') {
                NodePtr inner = parseSum();
                expectSymbol(u')');
                return inner;
            }
            break;
        case Token::Type::Identifier:
            if (takeSymbol(u'('))
                return parseCall(token.text);
            if (takeSymbol(u'.'))
                return parseReference(token.text);
            throw ParseError(QStringLiteral("\"%1\" is neither ALIAS.FIELD nor a function call").arg(token.text));
        case Token::Type::End:
            throw ParseError(QStringLiteral("the expression ends too early"));
        }
        throw ParseError(QStringLiteral("unexpected \"%1\" at character %2").arg(token.text).arg(token.position + 1));
    }

    // The opening bracket is already taken. The name is put in upper case for the comparisons in
    // Evaluator::call(), which also checks the name and the number of arguments, so an unknown
    // function parses and is reported only on evaluation.
    NodePtr parseCall(const QString& name)
    {
        auto node = std::make_shared<Node>();
        node->type = Node::Type::Call;
        node->first = name.toUpper();
        // An immediate ")" means no arguments. Otherwise an argument must follow each comma, so
        // "F(1,)" is refused.
        if (!takeSymbol(u')')) {
            do
                node->children.push_back(parseSum());
            while (takeSymbol(u','));
            expectSymbol(u')');
        }
        return node;
    }

    NodePtr parseReference(const QString& owner)
    {
        const Token member = take();
        if (member.type != Token::Type::Identifier)
            throw ParseError(QStringLiteral("a name expected after \"%1.\"").arg(owner));
        auto node = std::make_shared<Node>();
        // SCREEN is a reserved owner in any letter case, so a table with that alias cannot be
        // reached. The other names are passed on as typed.
        if (owner.compare(kScreenWord, Qt::CaseInsensitive) == 0) {
            node->type = Node::Type::ScreenValue;
            node->first = member.text;
            if (takeSymbol(u'[')) {
                // The index is an expression of its own and is computed anew at each evaluation.
                node->children.push_back(parseSum());
                expectSymbol(u']');
            }
        } else {
            node->type = Node::Type::TableField;
            node->first = owner;
            node->second = member.text;
            // Checked here to name the field in the message; parseAll() would only report an
            // unexpected "[".
            if (peek().type == Token::Type::Symbol && peek().text == u'[')
                throw ParseError(QStringLiteral("the table field %1.%2 takes no index").arg(owner, member.text));
        }
        return node;
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

// Every number a value source hands over becomes a double, so `+` and the
// functions see one number type.
QVariant normalised(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toDouble();
    default:
        // Texts, logicals and dates pass unchanged, and so does an invalid value.
        return value;
    }
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }
bool isNumber(const QVariant& v) { return v.typeId() == QMetaType::Double; }

// Negative `decimals` means the shortest form: 3.0 gives "3", 2.5 gives "2.5", and 0.1 + 0.2 gives
// "0.3" because 12 digits hide the rounding error. With 2 decimals, 2.5 gives "2.50".
QString numberText(double value, int decimals)
{
    if (decimals < 0) {
        // The limit keeps the cast within qint64 and within the whole numbers a double holds
        // exactly. Infinity and NaN go to the general format.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
            return QString::number(qint64(value));
        return QString::number(value, 'g', 12);
    }
    return QString::number(value, 'f', decimals);
}

// Holds the two sources by plain pointer for the length of one evaluation. Either may be null,
// which reads as no open table or no screen value.
class Evaluator {
public:
    Evaluator(const TableValues* tables, const ScreenValues* screen) : tables_(tables), screen_(screen) {}

    // Throws the reason as a QString.
    QVariant eval(const Node& node) const
    {
        switch (node.type) {
        case Node::Type::Literal:
            return node.literal;
        case Node::Type::TableField:
            return tableField(node);
        case Node::Type::ScreenValue:
            return screenValue(node);
        case Node::Type::Call:
            return call(node);
        case Node::Type::Plus:
            return plus(eval(*node.children[0]), eval(*node.children[1]));
        }
        throw QStringLiteral("unknown expression node");
    }

private:
    QVariant tableField(const Node& node) const
    {
        // Without a source the default Result has the status NoTable, so the message is the same
        // as for an unknown alias.
        const auto result = tables_ ? tables_->tableValue(node.first, node.second)
                                    : TableValues::Result{};
        switch (result.status) {
        case TableValues::Status::Found:
            return normalised(result.value);
        case TableValues::Status::NoTable:
            throw QStringLiteral("no table \"%1\" is open").arg(node.first);
        case TableValues::Status::NoField:
            throw QStringLiteral("table \"%1\" has no field \"%2\"").arg(node.first, node.second);
        }
        throw QString();
    }

    QVariant screenValue(const Node& node) const
    {
        // -1 tells the source that no index was written; a written index starts at 0.
        int index = -1;
        if (!node.children.empty()) {
            const QVariant at = eval(*node.children[0]);
            const double n = at.toDouble();
            if (!isNumber(at) || n < 0 || n != std::floor(n) || n > 1e6)
                throw QStringLiteral("the index of SCREEN.%1 is no whole number").arg(node.first);
            index = int(n);
        }
        const QVariant value = screen_ ? screen_->screenValue(node.first, index) : QVariant();
        if (!value.isValid()) {
            const QString name = index < 0 ? node.first : QStringLiteral("%1[%2]").arg(node.first).arg(index);
            throw QStringLiteral("the screen has no value \"%1\"").arg(name);
        }
        return normalised(value);
    }

    QVariant call(const Node& node) const
    {
        std::vector<QVariant> args;
        // All arguments are computed before the function is chosen, so both outcomes of IFBLANK
        // and IFEQUAL must be valid: a missing field in the outcome not taken still fails the
        // whole expression.
        for (const auto& child : node.children)
            args.push_back(eval(*child));
        const QString& name = node.first;
        // Has to run before args is indexed, since the parser accepts any number of arguments.
        auto need = [&](size_t low, size_t high) {
            if (args.size() < low || args.size() > high)
                throw QStringLiteral("%1 takes %2 argument%3").arg(name)
                    .arg(low == high ? QString::number(low) : QStringLiteral("%1 or %2").arg(low).arg(high))
                    .arg(high == 1 ? QString() : QStringLiteral("s"));
        };
        if (name == QLatin1String("TRIM") || name == QLatin1String("UPPER")) {
            need(1, 1);
            if (!isText(args[0]))
                throw QStringLiteral("%1 needs a text").arg(name);
            return name == QLatin1String("TRIM") ? args[0].toString().trimmed() : args[0].toString().toUpper();
        }
        if (name == QLatin1String("STR")) {
            need(1, 2);
            if (!isNumber(args[0]))
                throw QStringLiteral("STR needs a number");
            // With one argument the -1 stays and selects the shortest form in numberText().
            int decimals = -1;
            if (args.size() == 2) {
                if (!isNumber(args[1]) || args[1].toDouble() < 0 || args[1].toDouble() > 15)
                    throw QStringLiteral("the decimals of STR must be a number from 0 to 15");
                decimals = args[1].toInt();
            }
            return numberText(args[0].toDouble(), decimals);
        }
        if (name == QLatin1String("IFBLANK")) {
            need(3, 3);
            if (!isText(args[0]))
                throw QStringLiteral("IFBLANK tests a text");
            // The outcomes may be of any kind and need not match each other; a surrounding + or
            // function checks the one that comes out.
            return args[0].toString().trimmed().isEmpty() ? args[1] : args[2];
        }
        if (name == QLatin1String("IFEQUAL")) {
            need(4, 4);
            // Logicals and dates fit neither pair, so they are refused.
            const bool sameKind = (isNumber(args[0]) && isNumber(args[1])) || (isText(args[0]) && isText(args[1]));
            if (!sameKind)
                throw QStringLiteral("IFEQUAL compares two numbers or two texts");
            // Numbers must be exactly equal, without tolerance. Texts differ by letter case: " A"
            // equals "A", but "a" does not.
            const bool equal = isNumber(args[0]) ? args[0].toDouble() == args[1].toDouble()
                                                 : args[0].toString().trimmed() == args[1].toString().trimmed();
            return equal ? args[2] : args[3];
        }
        if (name == QLatin1String("HEADLINE") || name == QLatin1String("BODYTEXT")) {
            need(1, 1);
            if (!isText(args[0]))
                throw QStringLiteral("%1 needs a text").arg(name);
            // A text of several lines is headed by its first line; a text of
            // one line has no heading and is all body.
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
            // Trimming first drops line breaks at the end, so "Title\n" is one line: HEADLINE
            // gives "" and BODYTEXT gives "Title". For "Title\nA\nB" they give "Title" and "A\nB".
            const QString text = args[0].toString().trimmed();
            const auto found = lineBreak.match(text);
            const bool headed = found.hasMatch() && !text.mid(found.capturedEnd()).trimmed().isEmpty();
            if (name == QLatin1String("HEADLINE"))
                return headed ? text.left(found.capturedStart()).trimmed() : QString();
            return headed ? text.mid(found.capturedEnd()) : text;
        }
        if (name == QLatin1String("CHR")) {
            need(1, 1);
            const double code = args[0].toDouble();
            // The code is used as a Unicode value, so CHR(65) is "A". Zero and fractions are
            // refused.
            if (!isNumber(args[0]) || code < 1 || code > 255 || code != std::floor(code))
                throw QStringLiteral("CHR needs a character code from 1 to 255");
            return QString(QChar(int(code)));
        }
        throw QStringLiteral("there is no function %1").arg(name);
    }

    // Nothing is converted for the caller: a logical or a date is refused even beside its own
    // kind.
    static QVariant plus(const QVariant& a, const QVariant& b)
    {
        if (isNumber(a) && isNumber(b))
            return a.toDouble() + b.toDouble();
        if (isText(a) && isText(b))
            return a.toString() + b.toString();
        throw QStringLiteral("+ joins two texts or adds two numbers, not a text and a number (STR turns a number into text)");
    }

    const TableValues* tables_;
    const ScreenValues* screen_;
};

}  // namespace

Expression Expression::parse(const QString& text)
{
    Expression e;
    e.text_ = text;
    try {
        // The Parser constructor already tokenizes, so it too has to be inside the try. root_ is
        // set only when the whole text parses; otherwise parseError_ holds the reason.
        e.root_ = Parser(text).parseAll();
    } catch (const ParseError& error) {
        e.parseError_ = error.message;
    }
    return e;
}

Evaluation Expression::evaluate(const TableValues* tables, const ScreenValues* screen) const
{
    if (!root_)
        return {{}, parseError_};
    try {
        return {Evaluator(tables, screen).eval(*root_), {}};
    } catch (const QString& reason) {
        return {{}, reason};
    }
}

// Takes integers as well as doubles, since a value may come here without passing through an
// Evaluator. An invalid date or an invalid value prints as blank.
QString displayText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return numberText(value.toDouble(), -1);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    }
    default:
        return value.toString();
    }
}

}  // namespace orl::report
