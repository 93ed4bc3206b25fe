#pragma once
// The running screen's values as a layout sees them: `SCREEN.name` and
// `SCREEN.name[n]` in an expression. The screen (or its month context)
// implements this; the report engine only reads through it.

#include <QString>
#include <QVariant>

namespace orl::report {

class ScreenValues {
public:
    virtual ~ScreenValues() = default;

    // The value called `name` (letter case ignored); `index` is the n of
    // `name[n]`, or -1 when the expression gave none. An invalid QVariant
    // means the screen has no such value, which the evaluator reports.
    virtual QVariant screenValue(const QString& name, int index) const = 0;
};

}  // namespace orl::report
