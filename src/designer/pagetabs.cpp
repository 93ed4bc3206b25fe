/*
 * Builds a tab bar with one tab per caption, so a tab's index is its caption's place in the list.
 */
#include "designer/pagetabs.h"

#include <QTabBar>

namespace orl::designer {

QTabBar* pageTabs(const QString& name, const QStringList& captions, QWidget* parent)
{
    auto* tabs = new QTabBar(parent);
    tabs->setObjectName(name);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    for (const QString& caption : captions)
        tabs->addTab(caption);
    return tabs;
}

}  // namespace orl::designer
