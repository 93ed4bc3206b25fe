/*
 * Compiles the text description of a layout into a LayoutDescription: a page size and a flat list
 * of objects in absolute units. readStatements first turns lines into a tree in which a grid holds
 * the statements up to its end; Builder then walks that tree, replacing {names}, applying styles,
 * opening includes and repeating a grid's children for each cell. Order matters: a style must
 * precede its use, and the page line must precede objects measured in percent. A mistake in the
 * text stops the run with a LayoutSourceError.
 */
#include "platform/report/layoutsource.h"

#include "platform/report/expression.h"
#include "platform/report/units.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace orl::report {

namespace {

// Levels of include below the file that starts the chain; the limit also ends a file that includes
// itself. Depths 0 to 7 may read a file, depth 8 fails.
constexpr int kMaxIncludeDepth = 8;

// One setting after a statement's fixed values. A bare wrap gives the key wrap with flag set and
// no value; text= gives the flag unset and an empty value, so the two can be told apart.
struct Attribute {
    QString key;
    QString value;
    bool flag = false;
};

// One line of the source with its keyword in lower case. Values stay text until Builder uses them,
// since a {name} in them may stand for something different in each grid cell.
struct Statement {
    QString file;
    int line = 0;
    QString keyword;
    QStringList positional;
    std::vector<Attribute> attributes;
    std::vector<Statement> children;  // a grid's cell contents

    [[noreturn]] void fail(const QString& what) const
    {
        throw LayoutSourceError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what).toStdString());
    }
    const Attribute* find(const QString& key) const
    {
        for (const auto& a : attributes)
            if (a.key == key)
                return &a;
        return nullptr;
    }
};

// --- reading statements -----------------------------------------------------

QStringList splitTokens(const QString& line, const Statement& where)
{
    // The line text="Two words" wrap # note yields the tokens text=Two words and wrap. Windows
    // line ends need no care, since a carriage return counts as space.
    QStringList tokens;
    QString current;
    bool inToken = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!inToken && c == u'#')
            break;
        if (c.isSpace()) {
            if (inToken)
                tokens << current;
            current.clear();
            inToken = false;
            continue;
        }
        // A quote opens a quoted part only at a token's start or right after =, so the apostrophe
        // in don't is an ordinary character. There is no escape: a value holding one kind of quote
        // is written in the other kind.
        if ((c == u'"' || c == u'\'') && (!inToken || current.endsWith(u'='))) {
            const qsizetype close = line.indexOf(c, i + 1);
            if (close < 0)
                where.fail(QStringLiteral("a quoted value is not closed"));
            current += line.mid(i + 1, close - i - 1);
            // Jumps to the closing quote, and marks the token as begun so that an empty "" still
            // counts as one.
            i = close;
            inToken = true;
            continue;
        }
        current += c;
        inToken = true;
    }
    if (inToken)
        tokens << current;
    return tokens;
}

// How many values without a name follow each keyword; -1 marks an unknown keyword. The four of an
// object or grid are left, top, width and height.
int positionalCount(const QString& keyword)
{
    static const QHash<QString, int> counts{
        {QStringLiteral("page"), 2},  {QStringLiteral("style"), 1}, {QStringLiteral("include"), 1},
        {QStringLiteral("label"), 4}, {QStringLiteral("field"), 4}, {QStringLiteral("rect"), 4},
        {QStringLiteral("line"), 4},  {QStringLiteral("picture"), 4}, {QStringLiteral("grid"), 4},
        {QStringLiteral("end"), 0},
    };
    return counts.value(keyword, -1);
}

// Builds the tree with two stacks kept in step: grids holds the grids still open, and open holds
// the list that receives statements at each level, with top at the bottom, so open has one entry
// more. A grid joins the list around it only at its end, when its children are complete.
std::vector<Statement> readStatements(const QString& text, const QString& file)
{
    std::vector<Statement> top;
    std::vector<std::vector<Statement>*> open{&top};
    std::vector<Statement> grids;  // the grids being filled, innermost last
    const QStringList lines = text.split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        Statement s;
        s.file = file;
        s.line = index + 1;
        const QStringList tokens = splitTokens(lines[index], s);
        if (tokens.isEmpty())
            continue;
        s.keyword = tokens[0].toLower();
        const int count = positionalCount(s.keyword);
        if (count < 0)
            s.fail(QStringLiteral("unknown statement \"%1\"").arg(tokens[0]));
        if (tokens.size() - 1 < count)
            s.fail(QStringLiteral("\"%1\" needs %2 values before its settings").arg(s.keyword).arg(count));
        s.positional = tokens.mid(1, count);
        for (const QString& token : tokens.mid(1 + count)) {
            // Only the first = divides name and value, so expr=a=b sets expr to a=b.
            const qsizetype eq = token.indexOf(u'=');
            if (eq == 0)
                s.fail(QStringLiteral("a setting without a name: \"%1\"").arg(token));
            if (eq < 0)
                s.attributes.push_back({token.toLower(), {}, true});
            else
                s.attributes.push_back({token.left(eq).toLower(), token.mid(eq + 1), false});
        }
        if (s.keyword == QLatin1String("end")) {
            if (grids.empty())
                s.fail(QStringLiteral("\"end\" without a grid"));
            Statement grid = std::move(grids.back());
            grids.pop_back();
            open.pop_back();
            open.back()->push_back(std::move(grid));
        } else if (s.keyword == QLatin1String("grid")) {
            grids.push_back(std::move(s));
            open.push_back(&grids.back().children);
        } else {
            // An included file is read on its own and cannot see the grid around it, so
            // placeIncluded repeats this check for included statements.
            if (grids.size() > 0 && (s.keyword == QLatin1String("page") || s.keyword == QLatin1String("style")))
                s.fail(QStringLiteral("\"%1\" cannot stand inside a grid").arg(s.keyword));
            open.back()->push_back(std::move(s));
        }
        // grids may reallocate: point the open lists at their current homes
        for (size_t g = 0; g < grids.size(); ++g)
            open[g + 1] = &grids[g].children;
    }
    if (!grids.empty())
        grids.back().fail(QStringLiteral("this grid has no \"end\""));
    return top;
}

// --- values -----------------------------------------------------------------

int parseInteger(const Attribute& a, const Statement& s, int low, int high)
{
    bool ok = false;
    const int v = a.value.toInt(&ok);
    if (!ok || v < low || v > high)
        s.fail(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"").arg(a.key).arg(low).arg(high).arg(a.value));
    return v;
}

double parseNumber(const Attribute& a, const Statement& s, double low, double high)
{
    bool ok = false;
    const double v = a.value.toDouble(&ok);
    if (!ok || v < low || v > high)
        s.fail(QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"").arg(a.key).arg(low).arg(high).arg(a.value));
    return v;
}

QColor parseColour(const Attribute& a, const Statement& s)
{
    const QStringList parts = a.value.split(u',');
    // ok both guards the part count and stops the loop at the first bad part, so 10,20 never
    // reaches parts[2]. Spaces around a part are allowed if the value is quoted.
    bool ok = parts.size() == 3;
    int rgb[3] = {0, 0, 0};
    for (int i = 0; ok && i < 3; ++i) {
        rgb[i] = parts[i].trimmed().toInt(&ok);
        ok = ok && rgb[i] >= 0 && rgb[i] <= 255;
    }
    if (!ok)
        s.fail(QStringLiteral("%1 must be red,green,blue from 0 to 255, not \"%2\"").arg(a.key, a.value));
    return QColor(rgb[0], rgb[1], rgb[2]);
}

template <typename T>
T parseChoice(const Attribute& a, const Statement& s, const std::map<QString, T>& choices)
{
    const auto found = choices.find(a.value.toLower());
    if (found == choices.end()) {
        QStringList names;
        for (const auto& [name, value] : choices)
            names << name;
        s.fail(QStringLiteral("%1 is one of %2, not \"%3\"").arg(a.key, names.join(QStringLiteral(", ")), a.value));
    }
    return found->second;
}

// A length along one side of `parent`: units, in, mm, pt or % of the side.
int parseExtent(const QString& text, double parentExtent, const Statement& s)
{
    // A percentage is taken of the parent's side and rounded to a whole unit: 12.5% of 1001 is
    // 125.125 and gives 125. Other forms go to parseLength.
    if (text.endsWith(u'%')) {
        bool ok = false;
        const double percent = text.chopped(1).toDouble(&ok);
        if (!ok)
            s.fail(QStringLiteral("\"%1\" is no length").arg(text));
        return int(std::lround(parentExtent * percent / 100.0));
    }
    const auto units = parseLength(text);
    if (!units)
        s.fail(QStringLiteral("\"%1\" is no length (units, or a number with in, mm, pt or %)").arg(text));
    return *units;
}

// Horizontal values are measured against the parent's width and vertical ones against its height,
// then moved by its corner. In a parent at (100, 200) sized 400 by 300, 50% 10% 25% 20% gives x
// 300, y 230, width 100 and height 60.
QRect parseBox(const QStringList& p, const QRect& parent, const Statement& s)
{
    const int x = parseExtent(p[0], parent.width(), s);
    const int y = parseExtent(p[1], parent.height(), s);
    const int w = parseExtent(p[2], parent.width(), s);
    const int h = parseExtent(p[3], parent.height(), s);
    if (w < 0 || h < 0)
        s.fail(QStringLiteral("a width or height below 0"));
    return QRect(parent.x() + x, parent.y() + y, w, h);
}

// --- grid variables ----------------------------------------------------------

using Variables = std::map<QString, QString>;

// Replaces each {name} in one pass, so braces inside an inserted value are not looked at again. A
// name without a value is an error rather than being left in place.
QString substitute(const QString& text, const Variables& vars, const Statement& s)
{
    // Matches {n} and the dotted {week.n}; braces around anything else, such as {1}, stay in the
    // text.
    static const QRegularExpression pattern(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_]+)?)\\}"));
    QString out;
    qsizetype last = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto found = vars.find(m.captured(1).toLower());
        if (found == vars.end())
            s.fail(QStringLiteral("{%1} means nothing here").arg(m.captured(1)));
        out += text.mid(last, m.capturedStart() - last) + found->second;
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// Works on a copy, because the children of a grid are placed once for each cell with different
// values. The copy drops its own children, which are still to be replaced cell by cell, and errors
// name the original line.
Statement substituted(const Statement& s, const Variables& vars)
{
    Statement out = s;
    out.children.clear();
    for (QString& p : out.positional)
        p = substitute(p, vars, s);
    for (Attribute& a : out.attributes)
        a.value = substitute(a.value, vars, s);
    return out;
}

// --- objects -------------------------------------------------------------------

enum Applies : unsigned {
    kText = 1, kRect = 2, kLine = 4, kPicture = 8, kAll = 15,
};

unsigned kindMask(const QString& keyword)
{
    if (keyword == QLatin1String("label") || keyword == QLatin1String("field"))
        return kText;
    if (keyword == QLatin1String("rect"))
        return kRect;
    if (keyword == QLatin1String("line"))
        return kLine;
    return kPicture;
}

// One setting: the kinds that accept it and the code that checks its value and stores it. place()
// runs these for styles and for a statement's own settings alike.
struct Setter {
    unsigned applies;
    std::function<void(SourceObject&, const Attribute&, const Statement&)> set;
};

// The table of object settings, built once and keyed by lower-case name. Some ranges match the
// columns the values end in: curvature has two digits, so 0 to 99, and a role has three, so 0 to
// 999.
const std::map<QString, Setter>& setters()
{
    static const std::map<QString, Setter> table{
        {QStringLiteral("name"), {kAll, [](SourceObject& o, const Attribute& a, const Statement&) { o.name = a.value; }}},
        {QStringLiteral("role"), {kAll, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.code = parseInteger(a, s, 0, 999); }}},
        {QStringLiteral("comment"), {kAll, [](SourceObject& o, const Attribute& a, const Statement&) { o.object.comment = a.value; }}},
        {QStringLiteral("text"), {kText, [](SourceObject& o, const Attribute& a, const Statement&) { o.object.expr = a.value; }}},
        {QStringLiteral("expr"), {kText | kPicture, [](SourceObject& o, const Attribute& a, const Statement&) { o.object.expr = a.value; }}},
        {QStringLiteral("font"), {kText, [](SourceObject& o, const Attribute& a, const Statement&) { o.object.fontFace = a.value.trimmed(); }}},
        {QStringLiteral("size"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.fontSize = parseNumber(a, s, 1, 999); }}},
        {QStringLiteral("style"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.fontStyle = int(parseChoice<FontStyle>(a, s, {
                 {QStringLiteral("normal"), FontStyle::Normal}, {QStringLiteral("bold"), FontStyle::Bold},
                 {QStringLiteral("italic"), FontStyle::Italic}, {QStringLiteral("bolditalic"), FontStyle::BoldItalic},
                 {QStringLiteral("0"), FontStyle::Normal}, {QStringLiteral("1"), FontStyle::Bold},
                 {QStringLiteral("2"), FontStyle::Italic}, {QStringLiteral("3"), FontStyle::BoldItalic}})); }}},
        {QStringLiteral("color"), {kText | kRect | kLine, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.pen = parseColour(a, s); }}},
        {QStringLiteral("align"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.alignment = parseChoice<Alignment>(a, s, {
                 {QStringLiteral("left"), Alignment::Left}, {QStringLiteral("right"), Alignment::Right},
                 {QStringLiteral("centre"), Alignment::Centre}, {QStringLiteral("center"), Alignment::Centre}}); }}},
        {QStringLiteral("wrap"), {kText, [](SourceObject& o, const Attribute&, const Statement&) { o.object.wordWrap = true; }}},
        {QStringLiteral("valign"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.verticalAlignment = parseChoice<VerticalAlignment>(a, s, {
                 {QStringLiteral("top"), VerticalAlignment::Top}, {QStringLiteral("middle"), VerticalAlignment::Middle},
                 {QStringLiteral("bottom"), VerticalAlignment::Bottom}}); }}},
        {QStringLiteral("minsize"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.minFontSize = parseNumber(a, s, 1, 999); }}},
        {QStringLiteral("grow"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.sizeScale = parseNumber(a, s, 0.25, 9); }}},
        {QStringLiteral("fit"), {kText, [](SourceObject& o, const Attribute& a, const Statement& s) {
             if (a.value.trimmed().isEmpty() || a.value.size() > 20)
                 s.fail(QStringLiteral("fit= names a group of up to 20 characters"));
             o.object.fitGroup = a.value.trimmed(); }}},
        {QStringLiteral("showif"), {kAll, [](SourceObject& o, const Attribute& a, const Statement& s) {
             // The same 80 characters as the showif column; placeGrid applies the limit again to a
             // grid's expression after its names are replaced.
             if (a.value.size() > 80)
                 s.fail(QStringLiteral("showif= holds up to 80 characters"));
             o.object.showIf = a.value.trimmed(); }}},
        {QStringLiteral("fill"), {kRect, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.fill = parseColour(a, s); }}},
        {QStringLiteral("hug"), {kRect, [](SourceObject& o, const Attribute&, const Statement&) { o.object.hugsText = true; }}},
        {QStringLiteral("filled"), {kRect, [](SourceObject& o, const Attribute&, const Statement&) { o.object.filled = true; }}},
        {QStringLiteral("pen"), {kRect | kLine, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.penSize = parseNumber(a, s, 0, 99); }}},
        {QStringLiteral("curve"), {kRect, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.curvature = parseInteger(a, s, 0, 99); }}},
        {QStringLiteral("offset"), {kLine, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.offset = parseInteger(a, s, 0, 1); }}},
        {QStringLiteral("slot"), {kPicture, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.slot = parseInteger(a, s, 1, 99);
             o.object.code = o.slot; }}},
        {QStringLiteral("orientation"), {kPicture, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.orientation = parseChoice<Orientation>(a, s, {
                 {QStringLiteral("portrait"), Orientation::Portrait},
                 {QStringLiteral("landscape"), Orientation::Landscape}}); }}},
        {QStringLiteral("scale"), {kPicture, [](SourceObject& o, const Attribute& a, const Statement& s) {
             o.object.scaling = parseChoice<PictureScaling>(a, s, {
                 {QStringLiteral("clip"), PictureScaling::Clip},
                 {QStringLiteral("keep"), PictureScaling::KeepProportions},
                 {QStringLiteral("stretch"), PictureScaling::Stretch}}); }}},
    };
    return table;
}

// Settings written as a bare word. lines belongs to grids, the others to objects; a new flag must
// be listed here or checkForm rejects it.
bool isFlagSetting(const QString& key)
{
    return key == QLatin1String("wrap") || key == QLatin1String("filled") || key == QLatin1String("lines")
           || key == QLatin1String("hug");
}

void checkForm(const Attribute& a, const Statement& s)
{
    // Either mismatch is an error: size without a value and wrap=1 both fail, the first for
    // lacking a value and the second for having one.
    if (a.flag != isFlagSetting(a.key))
        s.fail(a.flag ? QStringLiteral("\"%1\" needs a value (%1=...)").arg(a.key)
                      : QStringLiteral("\"%1\" takes no value").arg(a.key));
}

ObjectKind kindOf(const QString& keyword)
{
    static const QHash<QString, ObjectKind> kinds{
        {QStringLiteral("label"), ObjectKind::Label}, {QStringLiteral("field"), ObjectKind::Field},
        {QStringLiteral("rect"), ObjectKind::Rectangle}, {QStringLiteral("line"), ObjectKind::Line},
        {QStringLiteral("picture"), ObjectKind::Picture},
    };
    return kinds.value(keyword);
}

// Starting values of a new object, which styles and settings then overwrite. A line gets a 1 point
// pen so that it shows, while other kinds start at 0, which draws no outline.
SourceObject defaultsFor(ObjectKind kind)
{
    SourceObject o;
    o.object.kind = int(kind);
    o.object.fontFace = QStringLiteral("Arial");
    o.object.fontSize = 10;
    o.object.pen = Qt::black;
    o.object.fill = Qt::white;
    o.object.penSize = kind == ObjectKind::Line ? 1 : 0;
    return o;
}

// Walks the statement tree and appends objects to the LayoutDescription it was given, which must
// outlive it. Call build() and then finish(), since only finish() notices a missing page line.
// Styles collect in one set for the whole run, so one defined in an included file is known to what
// follows the include.
class Builder {
public:
    Builder(LayoutDescription& out, QString includeFolder) : out_(out), includeFolder_(std::move(includeFolder)) {}

    void build(const std::vector<Statement>& statements, int depth = 0, const Variables& vars = {})
    {
        for (const Statement& s : statements)
            topLevel(s, depth, vars);
    }

    void finish(const QString& file)
    {
        if (out_.pageSize.isEmpty())
            throw LayoutSourceError(QStringLiteral("%1: the layout has no \"page\" line").arg(file).toStdString());
    }

private:
    void topLevel(const Statement& s, int depth, const Variables& vars)
    {
        if (s.keyword == QLatin1String("page")) {
            if (!out_.pageSize.isEmpty())
                s.fail(QStringLiteral("a second \"page\" line"));
            const int w = parseExtent(s.positional[0], 0, s);
            const int h = parseExtent(s.positional[1], 0, s);
            if (w <= 0 || h <= 0)
                s.fail(QStringLiteral("the page needs a width and a height above 0"));
            out_.pageSize = QSize(w, h);
            for (const Attribute& a : s.attributes) {
                if (a.key != QLatin1String("bleed") || a.flag)
                    s.fail(QStringLiteral("\"page\" takes only bleed=<length>"));
                out_.bleed = parseExtent(a.value, 0, s);
                // Bleed lies on both sides, so twice its length must be less than the shorter
                // side: on a 600 by 400 page, 199 is allowed and 200 is not.
                if (out_.bleed < 0 || 2 * out_.bleed >= std::min(w, h))
                    s.fail(QStringLiteral("the bleed must leave a page inside it"));
            }
        } else if (s.keyword == QLatin1String("style")) {
            const QString name = s.positional[0].toLower();
            if (styles_.count(name))
                s.fail(QStringLiteral("the style \"%1\" is defined twice").arg(s.positional[0]));
            // Only the names and forms of the settings are checked here. Values are parsed when an
            // object uses the style, so a wrong one is reported at the line of that object.
            for (const Attribute& a : s.attributes) {
                checkForm(a, s);
                if (a.key == QLatin1String("use") || !setters().count(a.key))
                    s.fail(QStringLiteral("a style cannot hold \"%1\"").arg(a.key));
            }
            styles_[name] = s.attributes;
        } else if (s.keyword == QLatin1String("include")) {
            // At top level an included file may hold page and style lines too, because its
            // statements go through build(). Each level adds one to depth.
            build(readInclude(substituted(s, vars), depth), depth + 1, includeVariables(s, vars));
        } else {
            if (out_.pageSize.isEmpty() && s.positional.join(QString()).contains(u'%'))
                s.fail(QStringLiteral("objects with %-lengths must come after the \"page\" line"));
            place(s, QRect(QPoint(0, 0), out_.pageSize), vars);
        }
    }

    // An include's settings are values its statements reach as {name}, so
    // one description serves several layouts, and inside a grid every cell.
    static Variables includeVariables(const Statement& raw, const Variables& outer)
    {
        const Statement s = substituted(raw, outer);
        Variables vars = outer;
        for (const Attribute& a : s.attributes) {
            if (a.flag)
                s.fail(QStringLiteral("\"%1\" needs a value (%1=...)").arg(a.key));
            // only= picks the cells for the include itself and is not passed on as a name. Other
            // settings replace an outer value of the same name, but just for the included
            // statements.
            if (a.key != QLatin1String("only"))
                vars[a.key] = a.value;
        }
        return vars;
    }

    std::vector<Statement> readInclude(const Statement& s, int depth)
    {
        const QString name = s.positional[0];
        if (includeFolder_.isEmpty())
            s.fail(QStringLiteral("include is not possible here"));
        if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            s.fail(QStringLiteral("include names a file of this folder, not \"%1\"").arg(name));
        if (depth >= kMaxIncludeDepth)
            s.fail(QStringLiteral("includes nest too deep"));
        QFile file(includeFolder_ + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            s.fail(QStringLiteral("cannot read the included file \"%1\"").arg(name));
        return readStatements(QString::fromUtf8(file.readAll()), name);
    }

    void placeIncluded(const Statement& raw, const QRect& parent, const Variables& vars)
    {
        const auto statements = readInclude(substituted(raw, vars), includeDepth_);
        const Variables inner = includeVariables(raw, vars);
        ++includeDepth_;
        for (const Statement& child : statements) {
            if (child.keyword == QLatin1String("page") || child.keyword == QLatin1String("style"))
                child.fail(QStringLiteral("\"%1\" cannot stand inside a grid").arg(child.keyword));
            place(child, parent, inner);
        }
        --includeDepth_;
    }

    // Turns one statement into objects inside parent, which is the page or a grid cell. Settings
    // take effect in order: the defaults of the kind, the style, the statement's own settings, and
    // last the cell's showif= if none was given. The checks follow, so they see those settings
    // applied.
    void place(const Statement& raw, const QRect& parent, const Variables& vars)
    {
        if (raw.keyword == QLatin1String("include")) {
            placeIncluded(raw, parent, vars);
            return;
        }
        if (raw.keyword == QLatin1String("grid")) {
            // showif= is replaced in each cell, where {n} names the cell.
            Statement grid = raw;
            // Taken out before the other settings are replaced, since {n} here has to mean this
            // grid's cell and not that of a grid around it.
            QString showIf;
            std::erase_if(grid.attributes, [&](const Attribute& a) {
                if (a.key != QLatin1String("showif"))
                    return false;
                showIf = a.value;
                return true;
            });
            placeGrid(substituted(grid, vars), raw.children, parent, vars, showIf);
            return;
        }
        const Statement s = substituted(raw, vars);
        const ObjectKind kind = kindOf(s.keyword);
        if (kind == ObjectKind::Page)
            s.fail(QStringLiteral("\"%1\" belongs at the top of the layout").arg(s.keyword));
        const unsigned mask = kindMask(s.keyword);
        SourceObject o = defaultsFor(kind);
        o.object.geometry = parseBox(s.positional, parent, s);
        bool orientationGiven = false;

        if (const Attribute* use = s.find(QStringLiteral("use"))) {
            const auto style = styles_.find(use->value.toLower());
            if (style == styles_.end())
                s.fail(QStringLiteral("no style \"%1\"").arg(use->value));
            for (const Attribute& a : style->second) {
                const Setter& setter = setters().at(a.key);
                // A style may be shared by several kinds, so settings this kind lacks are skipped;
                // written on the statement itself, the same setting is an error.
                if (setter.applies & mask)
                    setter.set(o, a, s);
            }
        }
        for (const Attribute& a : s.attributes) {
            if (a.key == QLatin1String("use") || a.key == QLatin1String("only"))
                continue;
            checkForm(a, s);
            const auto setter = setters().find(a.key);
            if (setter == setters().end() || !(setter->second.applies & mask))
                s.fail(QStringLiteral("\"%1\" has no setting \"%2\"").arg(s.keyword, a.key));
            setter->second.set(o, a, s);
            orientationGiven = orientationGiven || a.key == QLatin1String("orientation");
        }
        // An object's own showif= wins; otherwise the innermost grid with such an expression
        // supplies it.
        if (o.object.showIf.isEmpty() && !cellShowIf_.empty())
            o.object.showIf = cellShowIf_.back();
        checkObject(o, kind, s);
        if (kind == ObjectKind::Picture && !orientationGiven)
            o.orientation = o.object.geometry.height() > o.object.geometry.width() ? Orientation::Portrait
                                                                                   : Orientation::Landscape;
        out_.objects.push_back(std::move(o));
    }

    static void checkObject(const SourceObject& o, ObjectKind kind, const Statement& s)
    {
        if (kind == ObjectKind::Label && !s.find(QStringLiteral("text")))
            s.fail(QStringLiteral("a label needs text=..."));
        if (kind == ObjectKind::Field || kind == ObjectKind::Picture) {
            if (!s.find(QStringLiteral("expr")))
                s.fail(QStringLiteral("\"%1\" needs expr=...").arg(s.keyword));
            // The parse here is a check only and the object keeps the text, so a bad expression is
            // reported with its source line while the description is being read.
            const Expression e = Expression::parse(o.object.expr);
            if (!e.parsed())
                s.fail(QStringLiteral("the expression \"%1\" is wrong: %2")
                           .arg(o.object.expr, e.evaluate(nullptr, nullptr).error));
        }
        if (!o.object.showIf.isEmpty() && !Expression::parse(o.object.showIf).parsed())
            s.fail(QStringLiteral("the expression \"%1\" of showif= is wrong").arg(o.object.showIf));
    }

    // Places the children once for each cell, row by row from the top left, then adds the lines if
    // asked. Children arrive with their {names} still in them because n, row and col differ from
    // cell to cell.
    void placeGrid(const Statement& s, const std::vector<Statement>& children, const QRect& parent,
                   const Variables& outer, const QString& showIf)
    {
        static const QStringList known{QStringLiteral("cols"), QStringLiteral("rows"), QStringLiteral("cells"),
                                       QStringLiteral("values"), QStringLiteral("name"), QStringLiteral("lines"),
                                       QStringLiteral("linepen"), QStringLiteral("linecolor"), QStringLiteral("only")};
        for (const Attribute& a : s.attributes) {
            if (!known.contains(a.key))
                s.fail(QStringLiteral("\"grid\" has no setting \"%1\"").arg(a.key));
            checkForm(a, s);
        }
        auto integer = [&](const char* key, int fallback, int low, int high) {
            const Attribute* a = s.find(QLatin1String(key));
            return a ? parseInteger(*a, s, low, high) : fallback;
        };
        const int cols = integer("cols", 1, 1, 99);
        const int rows = integer("rows", 1, 1, 99);
        // cells= may stop short of the full grid: 7 columns and 6 rows allow up to 42, and
        // cells=37 leaves the last five places unused.
        const int cells = integer("cells", cols * rows, 1, cols * rows);
        QStringList values;
        if (const Attribute* a = s.find(QStringLiteral("values")))
            values = a->value.split(u',');
        const QString name = s.find(QStringLiteral("name")) ? s.find(QStringLiteral("name"))->value.toLower() : QString();
        const QRect box = parseBox(s.positional, parent, s);

        // Each edge is rounded from the grid's start rather than by adding up a rounded cell
        // width, so no error builds up. A width of 100 in 3 parts has edges at 0, 33, 67 and 100,
        // giving cells of 33, 34 and 33.
        auto edge = [](int start, int length, int parts, int k) {
            return start + int(std::lround(double(length) * k / parts));
        };
        std::vector<QString> cellShowIfs;
        for (int n = 1; n <= cells; ++n) {
            // Cells are numbered from 1. With 7 columns, n = 10 gives row 9 / 7 + 1 = 2 and column
            // 9 % 7 + 1 = 3.
            const int row = (n - 1) / cols + 1;
            const int col = (n - 1) % cols + 1;
            // A QRect built from two points includes the second, hence the - 1: edges 33 and 67
            // give units 33 to 66, a width of 34.
            const QRect cell(QPoint(edge(box.x(), box.width(), cols, col - 1), edge(box.y(), box.height(), rows, row - 1)),
                             QPoint(edge(box.x(), box.width(), cols, col) - 1, edge(box.y(), box.height(), rows, row) - 1));
            Variables vars = outer;
            // In a grid named week the number is reachable as {n} and as {week.n}; a differently
            // named grid inside it replaces n, but week.n still means the outer cell.
            auto set = [&](const QString& key, const QString& value) {
                vars[key] = value;
                if (!name.isEmpty())
                    vars[name + u'.' + key] = value;
            };
            set(QStringLiteral("n"), QString::number(n));
            set(QStringLiteral("row"), QString::number(row));
            set(QStringLiteral("col"), QString::number(col));
            // A short list runs out before the cells do. The name is then removed, so a {value} in
            // such a cell fails instead of showing the one of an outer grid.
            if (n <= values.size())
                set(QStringLiteral("value"), values[n - 1].trimmed());
            else
                vars.erase(QStringLiteral("value"));
            // Every object of the cell is drawn only while the cell's own
            // expression is not blank.
            if (!showIf.isEmpty()) {
                // Kept twice: on the stack for the objects of this cell, and in cellShowIfs for
                // its frame, which is made after the stack entry is gone.
                cellShowIfs.push_back(substitute(showIf, vars, s).trimmed());
                if (cellShowIfs.back().size() > 80)
                    s.fail(QStringLiteral("showif= holds up to 80 characters"));
                cellShowIf_.push_back(cellShowIfs.back());
            }
            for (const Statement& child : children) {
                if (inRange(child, n))
                    place(child, cell, vars);
            }
            if (!showIf.isEmpty())
                cellShowIf_.pop_back();
        }
        if (s.find(QStringLiteral("lines"))) {
            if (!showIf.isEmpty())
                cellFrames(s, box, cols, rows, cells, cellShowIfs, edge);
            else
                gridLines(s, box, cols, rows, edge);
        }
    }

    // The pattern for a grid's lines, half a point wide and light grey unless linepen= or
    // linecolor= say otherwise. Its offset of 1 centres the pen on the edge.
    static SourceObject gridLine(const Statement& s)
    {
        SourceObject line = defaultsFor(ObjectKind::Line);
        line.object.penSize = 0.5;
        line.object.pen = QColor(192, 192, 192);
        line.object.offset = 1;
        if (const Attribute* a = s.find(QStringLiteral("linepen")))
            line.object.penSize = parseNumber(*a, s, 0, 99);
        if (const Attribute* a = s.find(QStringLiteral("linecolor")))
            line.object.pen = parseColour(*a, s);
        return line;
    }

    // With showif= each cell has its own four edges, drawn with the cell,
    // so a cell left out leaves no frame behind.
    template <typename Edge>
    void cellFrames(const Statement& s, const QRect& box, int cols, int rowCount, int cells,
                    const std::vector<QString>& showIfs, Edge edge)
    {
        SourceObject line = gridLine(s);
        for (int n = 1; n <= cells; ++n) {
            // Here row and col count from 0, unlike in placeGrid, because they index edges
            // directly. Neighbours both draw the edge they share, so that it stays when only one
            // of them is shown.
            const int row = (n - 1) / cols, col = (n - 1) % cols;
            const int left = edge(box.x(), box.width(), cols, col), right = edge(box.x(), box.width(), cols, col + 1);
            const int top = edge(box.y(), box.height(), rowCount, row);
            const int bottom = edge(box.y(), box.height(), rowCount, row + 1);
            line.object.showIf = showIfs[size_t(n - 1)];
            for (const QRect& g : {QRect(left, top, right - left, 0), QRect(left, bottom, right - left, 0),
                                   QRect(left, top, 0, bottom - top), QRect(right, top, 0, bottom - top)}) {
                line.object.geometry = g;
                out_.objects.push_back(line);
            }
        }
    }

    template <typename Edge>
    void gridLines(const Statement& s, const QRect& box, int cols, int rows, Edge edge)
    {
        SourceObject line = gridLine(s);
        // One more line than there are rows, and likewise for columns, so a grid of 5 rows and 7
        // columns gets 6 + 8 = 14 lines. They span the whole box even where cells= leaves places
        // unused.
        for (int k = 0; k <= rows; ++k) {
            line.object.geometry = QRect(box.x(), edge(box.y(), box.height(), rows, k), box.width(), 0);
            out_.objects.push_back(line);
        }
        for (int k = 0; k <= cols; ++k) {
            line.object.geometry = QRect(edge(box.x(), box.width(), cols, k), box.y(), 0, box.height());
            out_.objects.push_back(line);
        }
    }

    static bool inRange(const Statement& child, int n)
    {
        const Attribute* only = child.find(QStringLiteral("only"));
        if (!only)
            return true;
        // only=5 means cell 5 and only=3-7 the cells 3 to 7, both ends included; a range such as
        // 7-3 matches no cell. The text is read as written, before {names} are replaced.
        static const QRegularExpression range(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
        const auto m = range.match(only->value.trimmed());
        if (!m.hasMatch())
            child.fail(QStringLiteral("only= takes a cell or a range of cells (1-37), not \"%1\"").arg(only->value));
        const int low = m.captured(1).toInt();
        const int high = m.captured(2).isEmpty() ? low : m.captured(2).toInt();
        return n >= low && n <= high;
    }

    LayoutDescription& out_;
    QString includeFolder_;
    int includeDepth_ = 0;  // of the includes being placed inside grids
    std::vector<QString> cellShowIf_;  // the showif= of the grid cells being placed
    std::map<QString, std::vector<Attribute>> styles_;
};

}  // namespace

// Keeps just the LayoutObject part of each source object, so its name and orientation are dropped.
// writeLayout puts the page in record 1, so numbering from 2 matches the file it would write.
Layout LayoutDescription::toLayout() const
{
    Layout layout;
    layout.name = name;
    layout.pageSize = pageSize;
    layout.bleed = bleed;
    int row = 2;  // the page row comes first in the file
    for (const SourceObject& o : objects) {
        layout.objects.push_back(o.object);
        layout.objects.back().row = row++;
    }
    return layout;
}

// Pictures with a slot of 1 or more, by rising slot; the stable sort leaves pictures of one slot
// in source order. The pointers lead into objects and must not be used once that list changes.
std::vector<const SourceObject*> LayoutDescription::pictureSlots() const
{
    std::vector<const SourceObject*> found;
    for (const SourceObject& o : objects)
        if (o.object.kind == int(ObjectKind::Picture) && o.slot > 0)
            found.push_back(&o);
    std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->slot < b->slot; });
    return found;
}

const SourceObject* LayoutDescription::named(const QString& wanted) const
{
    for (const SourceObject& o : objects)
        if (o.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

// The name plus the source extension serves for messages and is not opened here. With an empty
// includeFolder a text can still be parsed as long as it has no include.
LayoutDescription parseLayoutDescription(const QString& text, const QString& name, const QString& includeFolder)
{
    LayoutDescription out;
    out.name = name;
    const QString file = name + QLatin1String(kLayoutSourceExtension);
    Builder builder(out, includeFolder);
    builder.build(readStatements(text, file));
    builder.finish(file);
    return out;
}

LayoutDescription readLayoutDescription(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutSourceError(QStringLiteral("%1: cannot be read").arg(path).toStdString());
    const QFileInfo info(path);
    return parseLayoutDescription(QString::fromUtf8(file.readAll()), info.completeBaseName(), info.absolutePath());
}

}  // namespace orl::report
