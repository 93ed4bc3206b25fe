#pragma once
// "Year": sets the year of an annual calendar.

#include "shell/startdatedialog.h"

namespace orl::shell {

class startyear : public StartDateDialog {
    Q_OBJECT
public:
    // Values: project name, a month that is kept and not used, the year.
    startyear(const ui::Context& context, const QVariantList& values, QWidget* parent = nullptr);

protected:
    void writeDates() override;
};

}  // namespace orl::shell
