#pragma once
// What the six new-project dialogs share: the name box, OK and Cancel, and the
// one OK procedure (name test, duplicate test, rows, close). Each dialog adds
// its own choices below the name and writes its own rows.
//
// The result is the typed name once OK has written the rows, and a blank
// after Cancel, the close box or Escape.

#include "platform/ui/formdialog.h"

class QLineEdit;
class QPushButton;

namespace orl::shell {

class NewProjectDialog : public ui::FormDialog {
    Q_OBJECT
public:
    struct Look {
        QString screenName;  // objectName, as the launcher names the dialog
        QString caption;
        QString nameLabel;
        // After a duplicate, the card and poster dialogs empty the name box;
        // the others keep the typed name.
        bool clearNameAfterDuplicate = false;
        // The card and poster name boxes select their text on focus.
        bool selectNameOnFocus = false;
    };

    NewProjectDialog(const ui::Context& context, const Look& look, QWidget* parent = nullptr);

    QString projectName() const;
    // What OK does; public so a test can run it as the button does.
    void ok();

protected:
    // form(): the "label: control" rows under the name; body(): room for
    // larger choices (the style groups) between them and the buttons.
    virtual void writeRows(tables::Session& tables, const QString& name) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const QString& text, bool clearName);

    Look look_;
    QLineEdit* nameBox_;
};

}  // namespace orl::shell
