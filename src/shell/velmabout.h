#pragma once
// The About box: product name, the version from the program record and a
// "Check for Updates" link. It runs on the open tables of the active screen.

#include "platform/ui/formdialog.h"

class QLineEdit;

namespace orl::shell {

class velmabout : public ui::FormDialog {
    Q_OBJECT
public:
    velmabout(const ui::Context& context, tables::Session& callerTables, QWidget* parent = nullptr);

    QString versionShown() const;

private:
    QLineEdit* version_ = nullptr;
};

}  // namespace orl::shell
