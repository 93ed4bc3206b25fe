/*
 * Runs a screen from opening to closing on the tables tables_ points to, its own session or the
 * caller's. Activation comes from the window event or from openChild(), and both go through
 * activate(). done() and closeEvent() both end in finish(), which acts once.
 */
#include "platform/ui/screen.h"

#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/ui/services.h"
#include "platform/ui/windowrule.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>

namespace orl::ui {

Screen::Screen(const Context& context, QVariantList values, QWidget* parent)
    : QDialog(parent),
      context_(context),
      values_(std::move(values)),
      ownTables_(std::make_unique<tables::Session>(context.paths.searchPath())),
      tables_(ownTables_.get())
{
    // A damaged table still opens with its readable rows; the user is told.
    ownTables_->setDamageReporter([this](const QString& message) {
        services().message(QStringLiteral("Orlenda"), message, Icon::Stop);
    });
}

// ownTables_ stays null, so closing leaves the caller's tables open; that session must outlive the
// screen.
Screen::Screen(const Context& context, QVariantList values, tables::Session& callerTables,
               QWidget* parent)
    : QDialog(parent), context_(context), values_(std::move(values)), tables_(&callerTables)
{
}

Screen::~Screen() = default;

QVariant Screen::openingValue(int index) const
{
    return index >= 0 && index < values_.size() ? values_.at(index) : QVariant();
}

void Screen::setChangemade(bool on) { changemade_ = on; }

// On a screen that does not carry changemade, an edit leaves it alone; setChangemade() has no such
// condition.
void Screen::markUserChange()
{
    if (carriesChangemade_)
        changemade_ = true;
}

void Screen::activate()
{
    if (!finished_)
        onActivated();
}

int Screen::showModal() { return runModalOverOwner(*this); }

void Screen::showModeless()
{
    setModal(false);
    showModelessOverOwner(*this);
}

int Screen::openChild(Screen& child)
{
    const int code = child.showModal();
    // The window event may run the hook as well, so onActivated() must bear running twice for one
    // return.
    activate();
    return code;
}

Screen* Screen::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<Screen*>(const_cast<QWidget*>(w)))
            return screen;
    }
    return nullptr;
}

bool Screen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void Screen::hideEvent(QHideEvent* e)
{
    // A spontaneous hide comes from the window system, as when minimized, and is no reason to hand
    // back.
    if (isWindow() && !e->spontaneous())
        handBackToOwner(*this);
    QDialog::hideEvent(e);
}

void Screen::done(int code)
{
    QDialog::done(code);
    // Comes last, so onClosing() finds the result code set.
    finish();
}

void Screen::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    if (e->isAccepted())
        finish();
}

void Screen::finish()
{
    if (finished_)
        return;
    // Set first, so a close from within onClosing() or a closed() slot does not start this again.
    finished_ = true;
    onClosing();
    if (ownTables_)
        ownTables_->closeAll();
    emit closed();
}

}  // namespace orl::ui
