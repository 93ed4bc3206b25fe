/*
 * Builds three stacked layouts on the first call of any accessor, so a derived dialog can fill
 * them in any order.
 */
#include "platform/ui/formdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orl::ui {

QFormLayout* FormDialog::form()
{
    build();
    return form_;
}

QVBoxLayout* FormDialog::body()
{
    build();
    return body_;
}

QHBoxLayout* FormDialog::buttons()
{
    build();
    return buttons_;
}

void FormDialog::build()
{
    // form_ stands for all three parts; a second build would give the dialog a second layout.
    if (form_)
        return;
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    buttons_ = new QHBoxLayout;
    // The stretch comes first and pushes later buttons right.
    buttons_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(form_);
    layout->addLayout(body_);
    layout->addLayout(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace orl::ui
