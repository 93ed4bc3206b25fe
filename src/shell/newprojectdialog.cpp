/*
 * Builds the common part of the new-project dialogs and runs their OK procedure. A press of OK
 * tests the name's form, then looks for a duplicate, then calls the derived class's writeRows();
 * only when that returns does the dialog store the name as its result and close. On a refusal or a
 * table error it shows a message and stays open for another try.
 */
#include "shell/newprojectdialog.h"

#include "platform/tables/session.h"
#include "platform/ui/services.h"
#include "shell/launcherpictures.h"
#include "shell/newprojectname.h"
#include "shell/projectstore.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orl::shell {

// Runs before the derived constructor, which then adds its own choices to form() or body(). The
// pure virtual writeRows() is reached only through ok(), never from here.
NewProjectDialog::NewProjectDialog(const ui::Context& context, const Look& look, QWidget* parent)
    : ui::FormDialog(context, {}, parent), look_(look)
{
    setObjectName(look.screenName);
    setWindowTitle(look.caption);
    setWindowIcon(programIcon(paths()));
    setCarriesChangemade(true);
    // Set blank at the start, so leaving by Cancel needs no code of its own.
    setResultValue(QString());

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName("nameBox");
    nameBox_->setMinimumWidth(260);
    // Without the filter, eventFilter() never sees this box and focus leaves its text unselected.
    if (look.selectNameOnFocus)
        nameBox_->installEventFilter(this);

    form()->addRow(look.nameLabel, nameBox_);

    auto* buttonBox = new QDialogButtonBox(this);
    QPushButton* okButton = buttonBox->addButton("OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancelButton = buttonBox->addButton("Cancel", QDialogButtonBox::RejectRole);
    okButton->setObjectName("okButton");
    cancelButton->setObjectName("cancelButton");
    // Makes Enter press OK.
    okButton->setDefault(true);
    // OK closes only when the rows are written, so it is not wired to accept().
    connect(okButton, &QPushButton::clicked, this, &NewProjectDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    buttons()->addWidget(buttonBox);
    nameBox_->setFocus();
}

QString NewProjectDialog::projectName() const { return nameBox_->text(); }

void NewProjectDialog::ok()
{
    const QString name = nameBox_->text();
    // This test needs no tables, so it comes before any are read. The typed text is kept for the
    // user to correct.
    if (const auto refusal = nameRefusal(name)) {
        refuse(*refusal, false);
        return;
    }
    try {
        if (nameInUse(tables(), name)) {
            refuse(kNameInUse, look_.clearNameAfterDuplicate);
            return;
        }
        writeRows(tables(), name);
    } catch (const tables::TableError& e) {
        // Take back whatever part of the project was written, so a later try
        // with the same name is not refused as a duplicate.
        try {
            ProjectStore(tables(), paths()).deleteRows(name);
        } catch (const tables::TableError&) {
        }
        services().message(look_.caption,
                           QString("The project could not be created:\n%1").arg(e.what()),
                           ui::Icon::Stop);
        return;
    }
    // The result must be in place before accept() ends the dialog.
    setResultValue(name);
    accept();
}

void NewProjectDialog::refuse(const QString& text, bool clearName)
{
    services().message(kProjectNameTitle, text, ui::Icon::Stop);
    if (clearName)
        nameBox_->clear();
    nameBox_->setFocus();
}

bool NewProjectDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The zero timer fires once the current events are handled. Naming the box as receiver drops
    // the pending call if the box is destroyed first.
    if (watched == nameBox_ && event->type() == QEvent::FocusIn)
        // After the mouse press has placed the cursor, or it would undo the selection.
        QTimer::singleShot(0, nameBox_, [box = nameBox_] { box->selectAll(); });
    // The event is passed on in every case; the filter only watches.
    return ui::Screen::eventFilter(watched, event);
}

}  // namespace orl::shell
