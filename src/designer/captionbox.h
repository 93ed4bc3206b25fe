#pragma once
// The text boxes of the designer pages (captions, titles, messages): what
// the row stores, shown for editing, with the box's hint greyed in it while
// nothing is typed. A stored hint (a new project's "Type Caption Here") is
// nothing typed: the box shows it as its hint, so typing replaces it, and
// the row keeps it until the user types something else.
//
// A box is a QLineEdit or a QPlainTextEdit; other widgets are left alone.

#include <QString>

class QFocusEvent;
class QWidget;

namespace orl::designer {

// Gives the empty box its grey hint.
void setHint(QWidget* box, const QString& hint);
// Shows `stored` in the box; a hint shows as nothing typed, and the row's
// line breaks (CR LF or CR) as the box's own.
void showStored(QWidget* box, const QString& stored);
// What the box holds as typed.
QString typedText(const QWidget* box);
// Whether `typed` differs from what the row holds, a stored hint counting as
// blank (blanks around either, and how line breaks are written, aside); only
// then is the row written.
bool differsFromStored(const QString& typed, const QString& stored);

// Whether a box took the focus from the user (a click, Tab, a shortcut)
// rather than from the window (activation, a page change).
bool focusedByTheUser(const QFocusEvent& e);

}  // namespace orl::designer
