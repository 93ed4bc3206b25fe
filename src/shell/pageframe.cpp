/*
 * Puts the caller's tab widget above a button row whose leading stretch pushes the button right.
 */
#include "shell/pageframe.h"

#include "shell/basecontrols.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::shell {

void layOutPageFrame(QDialog& screen, QTabWidget& pages)
{
    pages.setObjectName("pageFrame");
    auto* close = new scommand("CLOSE", &screen);
    close->setObjectName("closeButton");
    QObject::connect(close, &QPushButton::clicked, &screen, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(14, 14, 14, 12);
    // The layout makes the screen the parent of pages, so it must not outlive the screen unless
    // reparented.
    layout->addWidget(&pages, 1);
    layout->addLayout(buttons);
}

}  // namespace orl::shell
