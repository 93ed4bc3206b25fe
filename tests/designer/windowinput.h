#pragma once
// A user's clicks and keys, sent through the window system to the top-level
// window that holds a control (so a window another one blocks drops them).

#include <QString>
#include <QWidget>

namespace orl::designer::test {

// Shows the control's window and waits until it can take input.
void showForInput(QWidget* control);
// A left click on the control, at its centre unless told.
void clickOn(QWidget* control, QPoint at = {-1, -1});
// Keys typed into whatever holds the keyboard in the control's window.
void typeKeys(QWidget* control, const QString& text);

}  // namespace orl::designer::test
