/*
 * Sends mouse and key events to the native handle of the control's top-level window, which
 * showForInput brings into being, so that call goes before clickOn and typeKeys.
 */
#include "windowinput.h"

#include <QTest>
#include <QWindow>

namespace orl::designer::test {

void showForInput(QWidget* control)
{
    QWidget* top = control->window();
    top->show();
    top->activateWindow();
    (void)QTest::qWaitForWindowExposed(top->windowHandle());
    (void)QTest::qWaitForWindowActive(top->windowHandle());
}

void clickOn(QWidget* control, QPoint at)
{
    QWidget* top = control->window();
    // A negative x alone selects the centre, so the default {-1, -1} needs no separate flag.
    const QPoint local = at.x() < 0 ? control->rect().center() : at;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, local));
    QTest::qWait(0);
}

void typeKeys(QWidget* control, const QString& text)
{
    QWindow* window = control->window()->windowHandle();
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QTest::qWait(0);
}

}  // namespace orl::designer::test
