#pragma once
// Small controls the screens of this folder share.

#include <QString>
#include <functional>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace orl::paths {
class Paths;
}
namespace orl::ui {
class Services;
}

namespace orl::dates {

// The file of a screen picture of sources/images ("help.jpg"), letter case
// ignored; empty when it is missing.
QString screenPictureFile(const paths::Paths& paths, const QString& name);

// A small button showing the help picture images\help.jpg ("?" without it).
QAbstractButton* helpIcon(const paths::Paths& paths, QWidget* parent);

// Runs a table operation; a table that cannot be read or written is told
// in a message box, and the operation ends there.
void tellingTableErrors(ui::Services& services, const std::function<void()>& work);

// The print picture images\print.jpg beside a button's caption.
void showPrintPicture(QPushButton* button, const paths::Paths& paths);

}  // namespace orl::dates
