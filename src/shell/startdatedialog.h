#pragma once
// What the start-month and start-year dialogs share: the three opening values
// (project name, month, year), the year spinner and the Close button, which
// writes the dates and closes. The close box closes without writing.

#include "platform/ui/formdialog.h"

namespace orl::shell {

class sspin;

class StartDateDialog : public ui::FormDialog {
    Q_OBJECT
public:
    QString projectName() const;
    int passedMonth() const;
    int startYear() const;
    // What Close does; public so a test can run it as the button does.
    void closeAndWrite();

protected:
    StartDateDialog(const ui::Context& context, const QVariantList& values,
                    const QString& screenName, const QString& caption, QWidget* parent);
    sspin* yearSpinner() const { return yearSpinner_; }
    virtual void writeDates() = 0;

private:
    sspin* yearSpinner_;
};

}  // namespace orl::shell
