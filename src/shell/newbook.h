#pragma once
// The new photo book dialog: a name and one of the book styles; the style
// gives the theme of all 21 page rows.

#include "shell/newprojectdialog.h"

class QButtonGroup;

namespace orl::shell {

class newbook : public NewProjectDialog {
    Q_OBJECT
public:
    explicit newbook(const ui::Context& context, QWidget* parent = nullptr);
    int chosenStyle() const;  // index into bookStyles()

protected:
    void writeRows(tables::Session& tables, const QString& name) override;

private:
    QButtonGroup* styles_;
};

}  // namespace orl::shell
