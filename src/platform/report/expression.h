#pragma once
// The expressions that layout objects print. A small language without side
// effects: `ALIAS.FIELD` of the running screen's open tables, `SCREEN.name`
// and `SCREEN.name[n]` of its values, "text" and 'text' and number literals,
// `+` (adds numbers, joins texts) and the functions TRIM(text), UPPER(text),
// STR(number[, decimals]), CHR(code) (CHR(13) breaks a line) and
// IFBLANK(text, whenBlank, otherwise) (a text of blanks counts as blank) and
// IFEQUAL(a, b, whenEqual, otherwise) (two numbers, or two texts compared
// without their surrounding blanks).
// Names and functions ignore letter case. It reaches nothing but the two
// value sources it is given.

#include "platform/report/screenvalues.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace orl::report {

// The tables an expression may read: `ALIAS.FIELD`.
class TableValues {
public:
    enum class Status { Found, NoTable, NoField };
    struct Result {
        Status status = Status::NoTable;
        QVariant value;
    };
    virtual ~TableValues() = default;
    virtual Result tableValue(const QString& alias, const QString& field) const = 0;
};

// A value (QString, double, bool or QDate), or the reason there is none.
struct Evaluation {
    QVariant value;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

class Expression {
public:
    // Never throws: a text that does not parse gives an expression whose
    // evaluation reports the fault.
    static Expression parse(const QString& text);

    const QString& text() const { return text_; }
    bool parsed() const { return root_ != nullptr; }
    Evaluation evaluate(const TableValues* tables, const ScreenValues* screen) const;

    struct Node;

private:
    QString text_;
    std::shared_ptr<const Node> root_;
    QString parseError_;
};

// What a field prints for a value: texts as they are, whole numbers without
// decimals, dates as mm/dd/yyyy, logicals as "true" / "false".
QString displayText(const QVariant& value);

}  // namespace orl::report
