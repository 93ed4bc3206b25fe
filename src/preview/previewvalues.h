#pragma once
// What a preview screen's layouts read as `SCREEN.name`: the calendar
// routines' values of its month context, and the few values the screen
// holds itself (the styles it was opened with, the back cover's photo) or
// has loaded (a month's day pictures).

#include "calendar/monthcontext.h"
#include "platform/report/screenvalues.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace orl::preview {

class PreviewValues : public report::ScreenValues {
public:
    explicit PreviewValues(calendar::MonthContext& month) : month_(month) {}

    // A value of the screen's own, found by `name` with letter case ignored;
    // it hides a month-context value of the same name.
    void set(const QString& name, const QVariant& value);
    QVariant get(const QString& name) const;

    // Further values the layouts read (a month's day pictures), asked
    // after the screen's own and before the month context's.
    void addSource(const report::ScreenValues* source) { sources_.push_back(source); }

    QVariant screenValue(const QString& name, int index) const override;

private:
    calendar::MonthContext& month_;
    QHash<QString, QVariant> own_;
    std::vector<const report::ScreenValues*> sources_;
};

}  // namespace orl::preview
