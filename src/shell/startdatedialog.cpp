/*
 * Opens with a project's current dates and, on Close, has the derived class write the new ones
 * before the dialog is accepted. The opening values are read by position: 0 the name, 1 the month,
 * 2 the year. The spinner is created here but not placed, so a derived constructor has to add it
 * to the form.
 */
#include "shell/startdatedialog.h"

#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "shell/launcherpictures.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orl::shell {

StartDateDialog::StartDateDialog(const ui::Context& context, const QVariantList& values,
                                 const QString& screenName, const QString& caption,
                                 QWidget* parent)
    : ui::FormDialog(context, values, parent)
{
    setObjectName(screenName);
    setWindowTitle(caption);
    setWindowIcon(programIcon(paths()));
    setCarriesChangemade(true);

    yearSpinner_ = new sspin(this);
    yearSpinner_->setObjectName("yearSpinner");
    yearSpinner_->setRange(1, 9999);
    yearSpinner_->setSingleStep(1);
    // Set after the range, because a Qt spin box clamps a value to the range it has at that
    // moment.
    yearSpinner_->setValue(openingValue(2).toInt());

    auto* close = new scommand("Close", this);
    close->setObjectName("closeButton");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &StartDateDialog::closeAndWrite);
    buttons()->addWidget(close);
}

QString StartDateDialog::projectName() const { return openingValue(0).toString(); }
int StartDateDialog::passedMonth() const { return openingValue(1).toInt(); }
int StartDateDialog::startYear() const { return yearSpinner_->value(); }

void StartDateDialog::closeAndWrite()
{
    // Only table errors are caught here; an exception of another type passes through, and accept
    // is not reached then either.
    try {
        writeDates();
    } catch (const tables::TableError& e) {
        // The dialog stays open with the user's choice, to close or try again.
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
        return;
    }
    accept();
}

}  // namespace orl::shell
