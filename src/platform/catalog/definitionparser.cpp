// Reads the line-based definition format described in data/tables/README.md.

#include "platform/catalog/dbaselimits.h"
#include "platform/catalog/definition.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace orl::catalog {

using tables::Field;
using tables::FieldType;

namespace {

// Cuts at the first "#" wherever it stands, so it is used for table, field and tag lines only. Row
// values may contain a "#" and must not pass through here.
QString stripTrailingComment(const QString& line)
{
    const int hash = line.indexOf(QLatin1Char('#'));
    return (hash < 0 ? line : line.left(hash)).trimmed();
}

// Looks only at the start of the line. Inside a row block this also skips blank lines, so an empty
// line within a memo has to be written as a bare "+".
bool isCommentOrBlank(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// Reads one definition in a single pass and is used once, since parse() moves the result out. The
// methods share index_ as the reading position and def_ as the table built so far. Each reader
// checks what has gone before: the table line first, then fields, and no field or tag after the
// first row. The first error throws, so a half-built definition never reaches the caller.
class Parser {
public:
    Parser(const QString& text, const QString& source)
        : source_(source), lines_(text.split(QLatin1Char('\n')))
    {
    }

    TableDefinition parse()
    {
        // The position is a member because readRowBlock() moves it on to the "end" line; the
        // loop's own step then goes past it.
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            const QString& line = lines_[index_];
            if (isCommentOrBlank(line))
                continue;
            const QString keyword = line.trimmed().section(QLatin1Char(' '), 0, 0);
            const QString rest = line.trimmed().mid(keyword.size()).trimmed();
            // A bare "row" opens a block that runs to "end", while text after the keyword makes it
            // a one-line row.
            if (keyword == QLatin1String("table"))
                readTable(stripTrailingComment(rest));
            else if (keyword == QLatin1String("field"))
                readField(stripTrailingComment(rest));
            else if (keyword == QLatin1String("tag"))
                readTag(stripTrailingComment(rest));
            else if (keyword == QLatin1String("row"))
                rest.isEmpty() ? readRowBlock() : readOneLineRow(rest);
            else
                fail(QStringLiteral("unknown line \"%1\"").arg(line.trimmed()));
        }
        // These checks need the complete field list, so they wait for the end of the text and
        // report no line number.
        if (def_.schema.name.isEmpty())
            failAtEnd(QStringLiteral("no \"table\" line"));
        if (def_.schema.fields.empty())
            failAtEnd(QStringLiteral("the table has no fields"));
        if (int(def_.schema.fields.size()) > kMaxFields)
            failAtEnd(QStringLiteral("more than %1 fields").arg(kMaxFields));
        if (recordLength(def_.schema) > kMaxRecordLength)
            failAtEnd(QStringLiteral("a record of %1 bytes is longer than %2")
                          .arg(recordLength(def_.schema)).arg(kMaxRecordLength));
        // def_ is a member, so without the explicit move the whole definition would be copied.
        return std::move(def_);
    }

private:
    [[noreturn]] void fail(const QString& message) const
    {
        // index_ counts from 0 and the message from 1. The message is put in last, so a "%1"
        // quoted from the file is not taken for a place to fill.
        throw CatalogError(QStringLiteral("%1:%2: %3").arg(source_).arg(index_ + 1).arg(message).toStdString());
    }
    [[noreturn]] void failAtEnd(const QString& message) const
    {
        throw CatalogError(QStringLiteral("%1: %2").arg(source_, message).toStdString());
    }

    void readTable(const QString& name)
    {
        // A non-empty name doubles as the sign that the table line has been read. The pattern
        // below refuses an empty name, which keeps that sign reliable.
        if (!def_.schema.name.isEmpty())
            fail(QStringLiteral("a second \"table\" line"));
        static const QRegularExpression validName("^[a-z][a-z0-9_]*$");
        if (!validName.match(name).hasMatch())
            fail(QStringLiteral("\"%1\" is not a table name").arg(name));
        def_.schema.name = name;
    }

    void requireTable() const
    {
        if (def_.schema.name.isEmpty())
            fail(QStringLiteral("the \"table\" line must come first"));
    }

    // "da1..da38" and "wl_co1txt..wl_co4txt" name a run of numbered fields.
    QStringList expandNames(const QString& written) const
    {
        // The text before and after the number must be the same on both sides.
        // "wl_co1txt..wl_co4txt" splits into "wl_co", 1 to 4 and "txt", giving four names. The
        // leading part must end in a non-digit, so the whole number lands in the second group.
        static const QRegularExpression range("^([a-z_]*[a-z_])(\\d+)([a-z_]*)\\.\\.\\1(\\d+)\\3$");
        if (!written.contains(QLatin1String("..")))
            return {written};
        const auto m = range.match(written);
        if (!m.hasMatch())
            fail(QStringLiteral("\"%1\" is not a range like da1..da38").arg(written));
        const int from = m.captured(2).toInt();
        const int to = m.captured(4).toInt();
        if (from > to)
            fail(QStringLiteral("the range \"%1\" runs backwards").arg(written));
        QStringList names;
        for (int n = from; n <= to; ++n)
            names << m.captured(1) + QString::number(n) + m.captured(3);
        return names;
    }

    static bool typeFromLetter(const QString& letter, FieldType& type)
    {
        // The cast below relies on each FieldType value being the character code of its letter.
        // The length test is needed because contains() would also accept "CN" or an empty string.
        static const QString letters = QStringLiteral("CNLDM");
        if (letter.size() != 1 || !letters.contains(letter))
            return false;
        type = FieldType(letter.at(0).toLatin1());
        return true;
    }

    void readField(const QString& args)
    {
        requireTable();
        // Rows are checked against the fields as they are read, so the list may not change once a
        // row exists.
        if (!def_.rows.empty())
            fail(QStringLiteral("fields must come before the rows"));
        const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() < 2 || parts.size() > 4)
            fail(QStringLiteral("expected \"field <name> <type> [<width> [<decimals>]]\""));
        Field field;
        if (!typeFromLetter(parts[1], field.type))
            fail(QStringLiteral("\"%1\" is not a field type (C, N, L, D or M)").arg(parts[1]));
        // L, D and M start with their fixed width, so "field note M" gets 10 without stating it. C
        // and N start at 0, and if no width follows, the zero test below refuses them.
        field.width = fixedWidth(field.type);
        field.decimals = 0;
        if (parts.size() >= 3)
            field.width = wholeNumber(parts[2], "width");
        if (parts.size() == 4)
            field.decimals = wholeNumber(parts[3], "decimals");
        if (field.width == 0)
            fail(QStringLiteral("a %1 field needs a width").arg(parts[1]));
        // All names of a range share one type, width and decimals. Looking each name up before
        // adding it also catches overlaps, such as da1..da5 followed by da5.
        for (const QString& name : expandNames(parts[0])) {
            field.name = name;
            if (def_.schema.fieldIndex(name) >= 0)
                fail(QStringLiteral("field %1 is defined twice").arg(name));
            const QString problem = fieldProblem(field);
            if (!problem.isEmpty())
                fail(problem);
            def_.schema.fields.push_back(field);
        }
    }

    int wholeNumber(const QString& text, const char* what) const
    {
        // ok turns false for text such as "3.5" and for numbers too large for an int.
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 0)
            fail(QStringLiteral("the %1 \"%2\" is not a whole number").arg(QLatin1String(what), text));
        return value;
    }

    void readTag(const QString& args)
    {
        requireTable();
        if (!def_.rows.empty())
            fail(QStringLiteral("tags must come before the rows"));
        const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            fail(QStringLiteral("expected \"tag <name> <field>\""));
        if (parts[0].size() > kMaxNameLength)
            fail(QStringLiteral("tag name \"%1\" is longer than %2 characters").arg(parts[0]).arg(kMaxNameLength));
        // The field must already be defined, so a tag line comes after the line of its field.
        if (def_.schema.fieldIndex(parts[1]) < 0)
            fail(QStringLiteral("tag %1 names no field \"%2\"").arg(parts[0], parts[1]));
        for (const auto& tag : def_.schema.tags)
            if (tag.name == parts[0])
                fail(QStringLiteral("tag %1 is defined twice").arg(parts[0]));
        def_.schema.tags.push_back({parts[0], parts[1]});
    }

    void requireFields() const
    {
        requireTable();
        if (def_.schema.fields.empty())
            fail(QStringLiteral("a row before any field"));
    }

    void readOneLineRow(const QString& rest)
    {
        requireFields();
        QVariantMap row;
        QSet<QString> seen;
        // The split comes before any value is looked at, so a value containing "|" can only be
        // given in a row block. A "|" at the end of the line leaves an empty pair, which is
        // refused for having no "=".
        for (const QString& pair : rest.split(QLatin1Char('|')))
            setValue(row, seen, pair);
        def_.rows.push_back(row);
    }

    void readRowBlock()
    {
        requireFields();
        // Kept so that a missing "end" is reported at the line where the row began, not past the
        // end of the text.
        const int start = index_;
        QVariantMap row;
        QSet<QString> seen;
        // A value is held here until the next name or "end" shows that no more "+" lines follow,
        // and only then converted and stored.
        QString lastText;   // the value being continued by "+" lines
        QString lastField;
        for (++index_; index_ < lines_.size(); ++index_) {
            const QString line = lines_[index_].trimmed();
            if (line == QLatin1String("end")) {
                if (!lastField.isEmpty())
                    store(row, lastField, lastText);
                def_.rows.push_back(row);
                return;
            }
            if (isCommentOrBlank(line))
                continue;
            if (line.startsWith(QLatin1Char('+'))) {
                if (lastField.isEmpty())
                    fail(QStringLiteral("a \"+\" line continues no value"));
                // Only one space after the "+" is dropped, so deeper indentation stays part of the
                // text.
                QString more = line.mid(1);
                if (more.startsWith(QLatin1Char(' ')))
                    more.remove(0, 1);
                lastText += QLatin1Char('\n') + more;
                continue;
            }
            // The finished value must be stored first, because takeName() overwrites lastText with
            // the new one.
            if (!lastField.isEmpty())
                store(row, lastField, lastText);
            lastField = takeName(seen, line, lastText);
        }
        index_ = start;
        fail(QStringLiteral("the row has no \"end\""));
    }

    // Splits "name = value", checks the name; returns it and the raw value.
    QString takeName(QSet<QString>& seen, const QString& pair, QString& value) const
    {
        // The first "=" separates name and value, so "note = a=b" gives the value "a=b".
        const int eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            fail(QStringLiteral("expected \"<field> = <value>\", found \"%1\"").arg(pair.trimmed()));
        const QString name = pair.left(eq).trimmed();
        if (def_.schema.fieldIndex(name) < 0)
            fail(QStringLiteral("the table has no field \"%1\"").arg(name));
        // Names are tracked apart from the row because blank values are never put into it; a field
        // given first blank and then filled would otherwise pass as given once.
        if (seen.contains(name))
            fail(QStringLiteral("field %1 is given twice in one row").arg(name));
        seen.insert(name);
        value = pair.mid(eq + 1).trimmed();
        return name;
    }

    void setValue(QVariantMap& row, QSet<QString>& seen, const QString& pair)
    {
        QString value;
        const QString name = takeName(seen, pair, value);
        store(row, name, value);
    }

    void store(QVariantMap& row, const QString& name, const QString& text) const
    {
        // A blank value is left out so that the field starts blank. Passed on, it would fail as a
        // number, a date or a logical.
        if (text.isEmpty())
            return;
        // takeName() has already confirmed that the field exists, so the pointer can be followed
        // without a test.
        const Field& field = *def_.schema.field(name);
        row.insert(field.name, convert(field, text));
    }

    QVariant convert(const Field& field, const QString& text) const
    {
        switch (field.type) {
        case FieldType::Text:
            // The width counts UTF-8 bytes, not characters: "café" needs 5.
            if (text.toUtf8().size() > field.width)
                fail(QStringLiteral("\"%1\" is longer than field %2 (%3)").arg(text, field.name).arg(field.width));
            return text;
        case FieldType::Memo:
            return text;
        case FieldType::Number: {
            bool ok = false;
            // The C locale keeps the point as the decimal mark whatever the user's system settings
            // are.
            const double value = QLocale::c().toDouble(text, &ok);
            if (!ok)
                fail(QStringLiteral("\"%1\" is not a number for field %2").arg(text, field.name));
            // Measures the number as written with the field's decimals, sign and point included.
            // With width 5 and 2 decimals, 99.99 fits and 123.45 does not.
            if (QString::number(value, 'f', field.decimals).size() > field.width)
                fail(QStringLiteral("%1 does not fit field %2 (%3.%4)")
                         .arg(text, field.name).arg(field.width).arg(field.decimals));
            return value;
        }
        case FieldType::Logical:
            if (text == QLatin1String("true"))
                return true;
            if (text == QLatin1String("false"))
                return false;
            // fail() never returns, so control cannot run on into the date case.
            fail(QStringLiteral("field %1 takes true or false, not \"%2\"").arg(field.name, text));
        case FieldType::Date: {
            // The pattern fixes the shape and isValid() the calendar: 2023-02-30 passes the first
            // and fails the second.
            static const QRegularExpression iso("^\\d{4}-\\d{2}-\\d{2}$");
            const QDate date = QDate::fromString(text, Qt::ISODate);
            if (!iso.match(text).hasMatch() || !date.isValid())
                fail(QStringLiteral("\"%1\" is not a date yyyy-mm-dd for field %2").arg(text, field.name));
            return date;
        }
        }
        // Reached only when the type matches none of the cases above.
        fail(QStringLiteral("field %1 has an unknown type").arg(field.name));
    }

    QString source_;
    QStringList lines_;
    int index_ = 0;
    TableDefinition def_;
};

}  // namespace

TableDefinition parseDefinition(const QString& text, const QString& source)
{
    return Parser(text, source).parse();
}

}  // namespace orl::catalog
