#pragma once
// The new photo card dialog: a name and one of the card styles, each with
// its theme, title and message.

#include "shell/newprojectdialog.h"

class QButtonGroup;

namespace orl::shell {

class newcard : public NewProjectDialog {
    Q_OBJECT
public:
    explicit newcard(const ui::Context& context, QWidget* parent = nullptr);
    int chosenStyle() const;  // index into cardStyles()

protected:
    void writeRows(tables::Session& tables, const QString& name) override;

private:
    QButtonGroup* styles_;
};

}  // namespace orl::shell
