#pragma once
// The shape of a table: its fields and index tags, as data.

#include <QString>
#include <QStringList>
#include <vector>

namespace orl::tables {

enum class FieldType : char {
    Text = 'C',     // fixed width, blank padded, up to 254
    Number = 'N',   // width and decimals
    Logical = 'L',  // true / false
    Date = 'D',     // yyyymmdd on disk
    Memo = 'M',     // text of any length, kept in the companion memo file
};

struct Field {
    QString name;       // lower case, at most 10 characters (dBase limit)
    FieldType type = FieldType::Text;
    int width = 10;     // on-disk width; L is 1, D is 8, M is 10
    int decimals = 0;
};

// An index tag orders the table by one field's stored value, letter case
// significant (plain code-point order of the stored text).
struct Tag {
    QString name;
    QString field;
};

struct Schema {
    QString name;               // table name without extension
    std::vector<Field> fields;
    std::vector<Tag> tags;

    int fieldIndex(const QString& fieldName) const;  // -1 when absent; case ignored
    const Field* field(const QString& fieldName) const;
};

}  // namespace orl::tables
