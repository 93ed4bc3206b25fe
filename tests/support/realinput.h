#pragma once
// A user's hands for tests: clicks and keys sent through the window system
// to a control's top-level window at the control's place, as a mouse and a
// keyboard send them. The toolkit drops input to a window that a modal one
// blocks, so a road driven this way fails where a person would be stuck.
//
// Every step fails the running test with a message that names the window
// when its input did not arrive: the window is hidden, not exposed, blocked
// by a modal window, or the control is covered by another one.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QTabBar;

namespace orl::test::real {

// A visible top-level window, by its class, objectName and title (blank
// parts match any).
struct WindowQuery {
    const char* className = nullptr;
    QString objectName;
    QString title;
    QString holds;  // the objectName of a control inside it
};

QWidget* findWindow(const WindowQuery& query);
// How many such windows are up (a doubled window shows here).
int countWindows(const WindowQuery& query);
// "Class objectName 'title'", for messages.
QString describe(const QWidget* window);
// Every visible top-level window, described, the active one marked.
QString windowsUp();

// Spins the event loop until `ready` holds or `timeoutMs` have passed.
bool waitUntil(const std::function<bool()>& ready, int timeoutMs = 5000);

// The window when it is shown, exposed, not blocked and in front (the
// active window); otherwise null, and `why` says which of these is missing.
QWidget* readyWindow(const WindowQuery& query, QString* why = nullptr);
QString describe(const WindowQuery& query);

// Waits for the window to be ready (readyWindow); fails the test naming
// what it waited for and returns null when it does not come.
QWidget* waitForWindow(const WindowQuery& query, int timeoutMs = 5000);
// Fails the test when `window` is not in front within the time.
bool expectInFront(QWidget* window, int timeoutMs = 5000);
// Whether the toolkit would take input for `window` now.
bool takesInput(const QWidget* window, QString* why = nullptr);

// Shows `window` and waits until it takes input; fails the test saying why
// when it does not.
bool showForInput(QWidget* window, int timeoutMs = 5000);
// Shows `window` for input and clicks its shown button whose caption,
// without its blanks, is `caption` (object names repeat across a designer's
// panels, captions on show do not); fails the test when there is none.
bool clickCaptioned(QWidget* window, const QString& caption);

// The control named `objectName` inside `window` (a shown one before a
// hidden one); fails the test when there is none.
QWidget* control(QWidget* window, const QString& objectName);

// A left click on `control` at `at` (its centre by default). Returns whether
// the click arrived at the control. A click that opens a modal window
// returns when that window has closed.
bool click(QWidget* control, QPoint at = QPoint(-1, -1));
bool click(QWidget* window, const QString& objectName);

// Clicks the tabs that hide `control` until it shows; whether it does.
bool showTabsHolding(QWidget* control);
// A click on tab `index` of the tab bar.
bool clickTab(QTabBar* tabs, int index);
// The window's close box: closes a window that takes input; returns whether
// it went.
bool closeWindow(QWidget* window);

// Clicks into the box, selects what it holds and types `text` over it,
// key by key. Returns whether the box then holds the text.
bool typeInto(QLineEdit* box, const QString& text);
// Keys typed, one by one, into whatever holds the keyboard in the window of
// `control` (a click on a box gives it the focus). Returns whether they
// arrived.
bool typeKeys(QWidget* control, const QString& text);
// One key (with modifiers) to the window that holds `control`, which has
// the keyboard focus after a click on it.
bool pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace orl::test::real
