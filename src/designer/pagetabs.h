#pragma once
// The strip of page tabs over a designer's page ("Cov", "Jan" ... "Back",
// the book's page numbers): every tab shows whole, none is scrolled away
// behind arrows, so the strip asks for the width of all its tabs.

#include <QStringList>

class QTabBar;
class QWidget;

namespace orl::designer {

QTabBar* pageTabs(const QString& name, const QStringList& captions, QWidget* parent);

}  // namespace orl::designer
