#include "platform/ui/windowrule.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orl::ui {

namespace {

QWindow* ownerLine(QWindow* w)
{
    return w->parent() ? w->parent() : w->transientParent();
}

// The headless platforms keep no stacking order (and complain when asked to
// raise); the active window is what is in front there.
bool platformStacksWindows()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

void raiseAndActivate(QWidget& window)
{
    if (platformStacksWindows())
        window.raise();
    window.activateWindow();
}

// A window opens at the size it asks for, as far as the screen has room;
// the toolkit's own choice stops at two thirds of the screen, which squeezes
// the panels of a large screen such as a designer.
void openAtWantedSize(QWidget& window, const QScreen* screen)
{
    // What the window manager's frame takes around a window.
    constexpr QSize kFrameAllowance(16, 40);
    window.adjustSize();
    const QSize wanted = window.sizeHint();
    if (!screen || !wanted.isValid())
        return;
    const QSize room = screen->availableGeometry().size() - kFrameAllowance;
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

}  // namespace

QWidget* ownerOf(const QWidget& window)
{
    QWidget* parent = window.window()->parentWidget();
    return parent ? parent->window() : nullptr;
}

bool isBlockedByModal(const QWidget& widget)
{
    // The toolkit's own rule, for the modal window on top.
    QWindow* window = widget.window()->windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || modal->isAncestorOf(window, QWindow::IncludeTransients))
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    for (QWindow* w = window; w; w = ownerLine(w))
        for (QWindow* m = modal; m; m = ownerLine(m))
            if (w == m)
                return true;
    return false;
}

QWidget* activeOwner()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !isBlockedByModal(*active))
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return active;
}

void placeOverOwner(QWidget& window)
{
    const QWidget* owner = ownerOf(window);
    const QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!window.testAttribute(Qt::WA_Resized))
        openAtWantedSize(window, screen);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const bool overOwner = owner && owner->isVisible();
    const QRect over = overOwner ? owner->frameGeometry() : area;
    // A window not shown yet has no frame: take the owner's.
    const QMargins frame = overOwner ? QMargins(owner->geometry().left() - over.left(),
                                                 owner->geometry().top() - over.top(),
                                                 over.right() - owner->geometry().right(),
                                                 over.bottom() - owner->geometry().bottom())
                                     : QMargins();
    QRect placed(QPoint(), window.size().grownBy(frame));
    placed.moveCenter(over.center());
    // Inside the screen, title bar first.
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    // An explicit position, so that a window manager keeps it.
    window.move(placed.topLeft());
}

// After the toolkit has mapped a window just shown (or the window manager
// handed the focus back to its owner): in front, unless another window has
// come up in front of it meanwhile.
void bringToFrontSoon(QWidget& window)
{
    QTimer::singleShot(0, &window, [w = QPointer<QWidget>(&window)] {
        if (!w || !w->isVisible())
            return;
        const QWidget* active = QApplication::activeWindow();
        if (!active || active == w || active == ownerOf(*w))
            raiseAndActivate(*w);
    });
}

void bringToFront(QWidget& window)
{
    raiseAndActivate(window);
    bringToFrontSoon(window);
}

void handBackToOwner(QWidget& window)
{
    // Only when the front is left empty: another window may have come up.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != window.window())
        return;
    for (QWidget* owner = ownerOf(window); owner; owner = ownerOf(*owner))
        if (owner->isVisible()) {
            raiseAndActivate(*owner);
            return;
        }
}

void showModelessOverOwner(QWidget& window)
{
    if (window.isVisible()) {
        if (window.isMinimized())
            window.showNormal();
        bringToFront(window);
        return;
    }
    window.setWindowModality(Qt::NonModal);
    placeOverOwner(window);
    window.show();
    bringToFront(window);
}

int runModalOverOwner(QDialog& dialog)
{
    dialog.setWindowModality(ownerOf(dialog) ? Qt::WindowModal : Qt::ApplicationModal);
    if (!dialog.isVisible())
        placeOverOwner(dialog);
    // exec shows it and waits; in front once shown.
    bringToFrontSoon(dialog);
    const int code = dialog.exec();
    handBackToOwner(dialog);
    return code;
}

}  // namespace orl::ui
