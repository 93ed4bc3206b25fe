#pragma once
// The layout of the settings and maintenance screens: their page frame over
// a CLOSE button at the right that closes the screen as accepted.

class QDialog;
class QTabWidget;

namespace orl::shell {

// Names the frame "pageFrame" and the button "closeButton".
void layOutPageFrame(QDialog& screen, QTabWidget& pages);

}  // namespace orl::shell
