#pragma once
// The new poster dialog: a name only.

#include "shell/newprojectdialog.h"

namespace orl::shell {

class newposter : public NewProjectDialog {
    Q_OBJECT
public:
    explicit newposter(const ui::Context& context, QWidget* parent = nullptr);

protected:
    void writeRows(tables::Session& tables, const QString& name) override;
};

}  // namespace orl::shell
