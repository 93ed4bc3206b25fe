/*
 * Drives widgets in tests the way a person does, by mouse and key events sent to the native
 * window, and reports a test failure when such input could not have worked. Windows are found by a
 * query and waited for while events are processed; before input goes out, the window must be
 * shown, exposed and not blocked by a modal one. An application-wide event filter then confirms
 * that the event reached its widget. Most helpers return false or null after recording the reason,
 * so a caller can stop there.
 */
#include "support/realinput.h"

#include "platform/ui/windowrule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace orl::test::real {

namespace {

// findChildren also descends into dialogs parented to this window, so a widget counts only if its
// own window() is this one.
bool holds(const QWidget* window, const QString& name)
{
    const QList<QWidget*> named = window->findChildren<QWidget*>(name);
    return std::any_of(named.cbegin(), named.cend(), [window](const QWidget* c) { return c->window() == window; });
}

// Empty fields of the query match anything, so a query with no field set matches any visible
// top-level window. The cheap tests come first and the search through the children last.
bool matches(const QWidget* w, const WindowQuery& q)
{
    return w->isWindow() && w->isVisible() && (!q.className || w->inherits(q.className))
        && (q.objectName.isEmpty() || w->objectName() == q.objectName)
        && (q.title.isEmpty() || w->windowTitle() == q.title) && (q.holds.isEmpty() || holds(w, q.holds));
}

std::string text(const QString& s) { return s.toStdString(); }

QString describeQuery(const WindowQuery& q)
{
    QStringList parts;
    if (q.className)
        parts << QString::fromLatin1(q.className);
    if (!q.objectName.isEmpty())
        parts << q.objectName;
    if (!q.title.isEmpty())
        parts << QString("'%1'").arg(q.title);
    if (!q.holds.isEmpty())
        parts << "holding " + q.holds;
    return parts.join(' ');
}

// Notes whether an input event of `type` reached `target` or a widget inside it.
class ArrivalWatch : public QObject {
public:
    ArrivalWatch(QWidget* target, QEvent::Type type) : target_(target), type_(type)
    {
        // A filter on the application sees events for all widgets before they are delivered, so
        // the arrival is noted even if handling the event destroys the target.
        qApp->installEventFilter(this);
    }
    ~ArrivalWatch() override { qApp->removeEventFilter(this); }
    bool arrived() const { return arrived_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        // The weak pointer guards against a target that was deleted while the watch is still
        // installed.
        if (e->type() == type_ && receiver->isWidgetType() && target_) {
            auto* w = static_cast<QWidget*>(receiver);
            if (w == target_ || target_->isAncestorOf(w))
                arrived_ = true;
        }
        // Never swallows the event; the watch observes and delivery goes on as usual.
        return false;
    }

private:
    QPointer<QWidget> target_;
    QEvent::Type type_;
    bool arrived_ = false;
};

// Where a person aims: a radio button or a check box at its mark (its
// centre may lie beyond its text), anything else at its centre.
QPoint aimAt(const QWidget& control)
{
    QStyleOptionButton option;
    // Fills in the control's rectangle, state and text direction, from which the style works out
    // where the mark is drawn.
    option.initFrom(&control);
    if (qobject_cast<const QRadioButton*>(&control))
        return control.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &control).center();
    if (qobject_cast<const QCheckBox*>(&control))
        return control.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &control).center();
    return control.rect().center();
}

QString controlName(const QWidget* control)
{
    return QString("%1 %2").arg(control->metaObject()->className(), control->objectName());
}

}  // namespace

QString describe(const WindowQuery& query) { return describeQuery(query); }

// With several matches the first in Qt's list is returned, and that order means nothing;
// countWindows tells whether the match is unique.
QWidget* findWindow(const WindowQuery& query)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (matches(w, query))
            return w;
    return nullptr;
}

int countWindows(const WindowQuery& query)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += matches(w, query) ? 1 : 0;
    return n;
}

QString describe(const QWidget* window)
{
    if (!window)
        return QStringLiteral("(none)");
    return QString("%1 %2 '%3'").arg(window->metaObject()->className(), window->objectName(), window->windowTitle());
}

QString windowsUp()
{
    QStringList up;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            up << describe(w) + (w == QApplication::activeWindow() ? QStringLiteral(" [active]") : QString());
    return up.join(", ");
}

// The condition is tested before the clock, so a condition that already holds succeeds even with a
// timeout of 0, and it is tested once more after the last round of events.
bool waitUntil(const std::function<bool()>& ready, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents does not by itself carry out a deleteLater() made at this loop level, so
        // without this line a wait for a widget to be gone could run out.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Checks from the outside in and stops at the first obstacle, whose description goes to `why` if
// that is given. It records no test failure, so it can be polled.
bool takesInput(const QWidget* window, QString* why)
{
    auto say = [why](const QString& s) {
        if (why)
            *why = s;
        return false;
    };
    if (!window)
        return say(QStringLiteral("there is no window"));
    const QWidget* top = window->window();
    if (!top->isVisible())
        return say(describe(top) + " is not shown");
    const QWindow* handle = top->windowHandle();
    // A window can be visible to Qt before the window system has put it on the screen; input sent
    // in between could get lost.
    if (!handle || !handle->isExposed())
        return say(describe(top) + " is not exposed");
    if (ui::isBlockedByModal(*top))
        return say(describe(top) + " is blocked by the modal window " + describe(QApplication::activeModalWidget()));
    return true;
}

bool expectInFront(QWidget* window, int timeoutMs)
{
    // Compares with window->window(), so any widget inside the window can be passed.
    if (waitUntil([&] { return window && QApplication::activeWindow() == window->window(); }, timeoutMs))
        return true;
    ADD_FAILURE() << text(describe(window)) << " is not in front; the active window is "
                  << text(describe(QApplication::activeWindow())) << " (up: " << text(windowsUp()) << ")";
    return false;
}

// A window is ready when it is found, takes input and is the active one. This asks more than
// takesInput, which accepts a window behind another.
QWidget* readyWindow(const WindowQuery& query, QString* why)
{
    QWidget* found = findWindow(query);
    if (!found) {
        if (why)
            *why = "it is not shown";
        return nullptr;
    }
    if (!takesInput(found, why))
        return nullptr;
    if (QApplication::activeWindow() != found) {
        if (why)
            *why = "it is behind " + describe(QApplication::activeWindow());
        return nullptr;
    }
    return found;
}

QWidget* waitForWindow(const WindowQuery& query, int timeoutMs)
{
    QWidget* found = nullptr;
    if (waitUntil([&] { return (found = readyWindow(query)) != nullptr; }, timeoutMs))
        return found;
    QString why;
    // The polling above asks for no reason; it is worked out here once, after the time has run
    // out, for the message.
    readyWindow(query, &why);
    ADD_FAILURE() << "waited for the window " << text(describe(query)) << ": " << text(why)
                  << " (up: " << text(windowsUp()) << ")";
    return nullptr;
}

bool showForInput(QWidget* window, int timeoutMs)
{
    if (!window) {
        ADD_FAILURE() << "there is no window to show";
        return false;
    }
    window->window()->show();
    window->window()->activateWindow();
    // Waits until the window takes input, not until it is active, so the activation asked for
    // above may be refused without failing the test.
    if (waitUntil([window] { return takesInput(window); }, timeoutMs))
        return true;
    QString why;
    takesInput(window, &why);
    ADD_FAILURE() << "cannot give input to " << text(describe(window)) << ": " << text(why);
    return false;
}

bool clickCaptioned(QWidget* window, const QString& caption)
{
    if (!showForInput(window))
        return false;
    // Hidden buttons are passed over, so a caption repeated on a page out of sight does not catch
    // the click; the first shown match is taken.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().trimmed() == caption)
            return click(b);
    ADD_FAILURE() << "no shown button " << text(caption) << " in " << text(describe(window));
    return false;
}

QWidget* control(QWidget* window, const QString& objectName)
{
    // What the user sees of that name: in this window, shown before hidden.
    QWidget* found = nullptr;
    // The first match is kept unless it is hidden and a later one is shown. Widgets of child
    // dialogs, whose window() differs, are left out.
    if (window)
        for (QWidget* c : window->findChildren<QWidget*>(objectName))
            if (c->window() == window->window() && (!found || (c->isVisible() && !found->isVisible())))
                found = c;
    if (!found)
        ADD_FAILURE() << "no control " << text(objectName) << " in " << text(describe(window));
    return found;
}

// Walks up from the control to its window and clicks each tab on the way that is not the current
// one. Returns whether the control can be seen in the end; a null control gives false.
bool showTabsHolding(QWidget* control)
{
    for (QWidget* inner = control; inner && !inner->isWindow(); inner = inner->parentWidget()) {
        // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by a
        // stack as parent and a tab widget as grandparent.
        auto* stack = qobject_cast<QStackedWidget*>(inner->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs || tabs->currentWidget() == inner)
            continue;
        // The outer tabs are opened first by the recursive call, because a tab bar on a hidden
        // page cannot be clicked. As the walk goes on upwards it finds those outer pages already
        // current.
        if (!showTabsHolding(tabs) || !clickTab(tabs->tabBar(), tabs->indexOf(inner)))
            return false;
    }
    return control && control->isVisible();
}

bool click(QWidget* window, const QString& objectName)
{
    QWidget* c = control(window, objectName);
    return c && click(c);
}

// Clicks at `at`, in the control's own coordinates, or where a person would aim if either
// coordinate is negative. Everything that would keep a real click from landing is checked first
// and named in the failure.
bool click(QWidget* control, QPoint at)
{
    if (!control) {
        ADD_FAILURE() << "no control to click";
        return false;
    }
    QPointer<QWidget> target(control);
    QWidget* top = control->window();
    // The description is made before the click, which may delete the control or change its
    // window's title.
    const QString where = controlName(control) + " in " + describe(top);
    QString why;
    if (!takesInput(top, &why)) {
        ADD_FAILURE() << "cannot click " << text(where) << ": " << text(why);
        return false;
    }
    if (!control->isVisible() || !control->isEnabled()) {
        ADD_FAILURE() << "cannot click " << text(where) << ": it is " << (control->isVisible() ? "disabled" : "hidden");
        return false;
    }
    if (at.x() < 0 || at.y() < 0)
        at = aimAt(*control);
    const QPoint inWindow = control->mapTo(top, at);
    // childAt gives the widget on top at that point, or null where no child lies. The control
    // itself or a widget inside it is fine, such as the editor within a spin box; anything else
    // would take the click in its place.
    QWidget* under = top->childAt(inWindow);
    if (under && under != control && !control->isAncestorOf(under)) {
        ADD_FAILURE() << "cannot click " << text(where) << ": " << text(controlName(under)) << " covers it";
        return false;
    }
    QWindow* handle = top->windowHandle();
    // The release is watched, not the press, since buttons act on the release and it is the last
    // event of a click.
    ArrivalWatch watch(control, QEvent::MouseButtonRelease);
    // Sending to the QWindow lets Qt choose the receiver as for real input, so modal blocking and
    // mouse grabs apply; sending to the widget would pass them by.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, inWindow);
    if (!watch.arrived()) {
        ADD_FAILURE() << "the click on " << text(where) << " did not arrive; active "
                      << text(describe(QApplication::activeWindow())) << ", modal "
                      << text(describe(QApplication::activeModalWidget()));
        return false;
    }
    return true;
}

bool clickTab(QTabBar* tabs, int index)
{
    if (!tabs || index < 0 || index >= tabs->count()) {
        ADD_FAILURE() << "no tab " << index << " to click";
        return false;
    }
    // With too many tabs the bar scrolls, and a tab's rectangle can then lie outside the bar,
    // where a click could not reach it.
    if (!tabs->tabRect(index).isValid() || !tabs->rect().contains(tabs->tabRect(index).center())) {
        ADD_FAILURE() << "tab " << index << " of " << text(controlName(tabs)) << " is scrolled out of sight";
        return false;
    }
    return click(tabs, tabs->tabRect(index).center());
}

bool closeWindow(QWidget* window)
{
    QString why;
    if (!takesInput(window, &why)) {
        ADD_FAILURE() << "cannot close " << text(describe(window)) << ": " << text(why);
        return false;
    }
    QPointer<QWidget> w(window->window());
    // The window may delete itself on closing, hence the weak pointer. Gone or hidden both count
    // as closed; a window that refuses to close gives false without a recorded failure.
    w->close();
    return !w || !w->isVisible();
}

namespace {

// Sends keys to the window that holds `control`; whether any arrived there.
bool sendKeys(QWidget* control, const QString& what, const std::function<void(QWindow*)>& send)
{
    if (!control)
        return false;
    QWidget* top = control->window();
    QString why;
    if (!takesInput(top, &why)) {
        ADD_FAILURE() << "cannot press " << text(what) << " in " << text(describe(top)) << ": " << text(why);
        return false;
    }
    // The whole window is watched, not just `control`, because keys go to whichever widget in it
    // has the focus.
    ArrivalWatch watch(top, QEvent::KeyPress);
    // A key may close the window and destroy its native handle, so the handle is held weakly.
    QPointer<QWindow> handle = top->windowHandle();
    send(handle);
    if (!watch.arrived())
        ADD_FAILURE() << text(what) << " did not arrive in " << text(describe(top));
    return watch.arrived();
}

}  // namespace

bool pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return sendKeys(control, QStringLiteral("the key"),
                    [&](QWindow* window) { QTest::keyClick(window, key, modifiers); });
}

bool typeKeys(QWidget* control, const QString& typed)
{
    return sendKeys(control, QString("the keys '%1'").arg(typed), [&](QWindow* window) {
        // Typing stops quietly if one of the keys closes the window; the remaining characters have
        // nowhere to go.
        QPointer<QWindow> handle(window);
        for (const QChar ch : typed)
            if (handle)
                QTest::keyClick(handle, ch.toLatin1());
    });
}

// Clicks the box to give it focus, selects its old text and types over it, then compares. An input
// mask, validator or length limit that alters the text therefore shows up as a failure.
bool typeInto(QLineEdit* box, const QString& typed)
{
    if (!box || !click(box))
        return false;
    QWidget* top = box->window();
    if (!box->hasFocus()) {
        ADD_FAILURE() << text(controlName(box)) << " has no keyboard focus after a click on it";
        return false;
    }
    // Selecting everything makes the first typed character replace the old contents.
    pressKey(box, Qt::Key_A, Qt::ControlModifier);
    QPointer<QWindow> handle = top->windowHandle();
    for (const QChar ch : typed) {
        if (!handle)
            break;
        const char ascii = ch.toLatin1();
        // The character travels as the event's text, which is what a line edit inserts, so "A"
        // arrives as a capital although no Shift is sent.
        QTest::sendKeyEvent(QTest::Click, handle, QTest::asciiToKey(ascii), QString(ch), Qt::NoModifier);
    }
    if (box->text() != typed) {
        ADD_FAILURE() << "typed '" << text(typed) << "' into " << text(controlName(box)) << " of "
                      << text(describe(top)) << ", which holds '" << text(box->text()) << "'";
        return false;
    }
    return true;
}

}  // namespace orl::test::real
