/*
 * Runs what every designer window has in common: the activation hook refreshes the page, a click
 * elsewhere makes a text box store itself, and closing stores the working copy. The hook is held
 * back by quiet_, raised while the designer's own boxes are open, and by refreshing_, set while a
 * refresh is under way. Table work goes through guarded(), which turns a table failure into a
 * message box.
 */
#include "designer/designerscreen.h"

#include "platform/imaging/picturecache.h"
#include "platform/report/layoutfile.h"
#include "platform/report/problems.h"
#include "platform/tables/table.h"
#include "shell/requiredopeners.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace orl::designer {

namespace {
const QString kTitle = QStringLiteral("Orlenda");

bool isTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w);
}
}  // namespace

DesignerScreen::DesignerScreen(const ui::Context& context, QVariantList values, PageTable pageTable,
                               PageFieldNames fieldNames, QWidget* parent)
    : ui::Screen(context, std::move(values), parent),
      calname_(openingValue(0).toString()),
      rows_(std::make_unique<PageRows>(tables(), std::move(pageTable))),
      copy_(std::move(fieldNames)),
      pictureDialogs_(realPictureDialogs())
{
    // Clicks reach the control under the mouse, not the designer: the
    // application hands them here first.
    QCoreApplication::instance()->installEventFilter(this);
}

// Qt drops the application's event filter by itself when the designer is destroyed.
DesignerScreen::~DesignerScreen() = default;

void DesignerScreen::setPictureDialogs(PictureDialogOpener opener)
{
    // Checked before the move, so a refused opener leaves the current one in place.
    shell::requireOpeners(QStringLiteral("The designer"), {{QStringLiteral("picture dialog"), bool(opener)}});
    pictureDialogs_ = std::move(opener);
}

void DesignerScreen::openPictureDialog(pictures::PictureDialogKind kind, const QString& target, PictureSaved saved)
{
    pictureDialogs_(kind, *this, target, std::move(saved));
}

void DesignerScreen::openNeighbour(const shell::ScreenFactory& opener, const QVariantList& values)
{
    // The screen is deleted when this function returns, so openChild() must not return before the
    // screen has closed.
    std::unique_ptr<ui::Screen> screen = opener(context(), values, this);
    if (screen)
        openChild(*screen);
}

void DesignerScreen::openNeighbourModeless(const shell::ScreenFactory& opener, const QVariantList& values)
{
    std::unique_ptr<ui::Screen> made = opener(context(), values, this);
    if (!made)
        return;
    // Released because the screen outlives this call; its closed signal deletes it instead.
    ui::Screen* screen = made.release();
    connect(screen, &ui::Screen::closed, screen, &QObject::deleteLater);
    // Queued, as after a picture dialog: the closing screen's own code runs first.
    connect(screen, &ui::Screen::closed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            activate();
        });
    });
    // With the screen as receiver, the connection ends when the screen is deleted, so a designer
    // closing later does not reach a dead screen.
    connect(this, &ui::Screen::closed, screen, &QWidget::close);
    screen->showModeless();
}

bool DesignerScreen::guarded(const std::function<void()>& work)
{
    // Only table failures are caught here; any other exception passes on to the caller.
    try {
        work();
        return true;
    } catch (const tables::TableError& e) {
        tell(QString::fromStdString(e.what()), ui::Icon::Stop);
        return false;
    }
}

void DesignerScreen::runTellingFaults(report::ProblemLog& problems, const std::function<void()>& work)
{
    QStringList faults;
    problems.setSink([&faults](const QString& message) { faults << message; });
    problems.startRun();
    // A layout fault joins the list, while a table failure gets its own box from guarded(), shown
    // before the collected faults.
    guarded([&] {
        try {
            work();
        } catch (const report::LayoutError& e) {
            faults << QString::fromLocal8Bit(e.what());
        }
    });
    // The sink refers to the local list, so it has to be taken out before this function returns.
    problems.setSink(nullptr);
    if (!faults.isEmpty())
        tell(QStringLiteral("The page could not be made as designed:\n\n") + faults.join(u'\n'));
}

void DesignerScreen::quietly(const std::function<void()>& work)
{
    // A count rather than a flag, because calls can nest: two open boxes make it 2, and the hook
    // stays off until both queued decrements have run.
    ++quiet_;
    work();
    // The window is handed back after the box has gone, on a later turn of
    // the event loop.
    QTimer::singleShot(0, this, [this] { --quiet_; });
}

void DesignerScreen::tell(const QString& text, ui::Icon icon)
{
    quietly([&] { services().message(kTitle, text, icon); });
}

void DesignerScreen::tellSaved()
{
    // The notice window never takes the activation, so no quietly() here.
    if (rowsReadable_)
        services().notice(QStringLiteral("Project saved."));
}

void DesignerScreen::onActivated()
{
    if (quiet_ > 0 || refreshing_ || !rowsReadable_)
        return;
    refreshing_ = true;
    imaging::dropAllCachedCopies();
    // After a table failure guarded() returns normally, so refreshing_ is cleared and the next
    // activation can refresh again.
    guarded([this] { refreshPage(); });
    refreshing_ = false;
}

void DesignerScreen::leaveTextBox()
{
    QWidget* box = focusWidget();
    if (box && isTextBox(box) && isAncestorOf(box))
        box->clearFocus();  // its focus-out stores what was typed
}

bool DesignerScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application, so the tests below narrow them to
    // presses on widgets of this window. A press inside the box itself is skipped too: a
    // QPlainTextEdit receives clicks on its viewport, a child of the box, hence isAncestorOf().
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* target = qobject_cast<QWidget*>(watched);
        QWidget* box = focusWidget();
        if (target && box && target->window() == this && target != box && !box->isAncestorOf(target))
            leaveTextBox();
    }
    // The press still goes on to its target, by now after the box has lost the focus.
    return ui::Screen::eventFilter(watched, event);
}

void DesignerScreen::onClosing()
{
    // The box is left first so that its text is stored before the working copy is. A table failure
    // is told, but does not stop the closing.
    leaveTextBox();
    if (rowsReadable_)
        guarded([this] { storeWorkingCopy(); });
}

}  // namespace orl::designer
