#pragma once
// "Starting Month": sets the start month and year on every page row of a wall
// or CD-case calendar, so all of a project's rows stay equal.

#include "shell/startdatedialog.h"

class QComboBox;

namespace orl::shell {

class startmonth : public StartDateDialog {
    Q_OBJECT
public:
    // Values: project name, the month to preselect (1..12; any other number
    // preselects none), the start year.
    startmonth(const ui::Context& context, const QVariantList& values, QWidget* parent = nullptr);
    int chosenMonth() const;  // 1..12, or 0 when none is chosen

protected:
    void writeDates() override;

private:
    QComboBox* monthList_;
};

}  // namespace orl::shell
