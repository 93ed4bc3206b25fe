#include "shell/basecontrols.h"

#include "platform/ui/colour.h"
#include "platform/ui/screen.h"

#include <QApplication>

namespace orl::shell {

namespace {

// A fixed palette of our own, so the desktop's colour scheme cannot replace
// the background a screen sets.
void useOwnPalette(QWidget* w)
{
    w->setPalette(QApplication::palette(w));
    w->setAutoFillBackground(true);
}

int backColorOf(const QWidget* w)
{
    return ui::fromQColor(w->palette().color(QPalette::Base));
}

void setBackColorOf(QWidget* w, int colorNumber)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ui::toQColor(colorNumber));
    w->setPalette(p);
}

void userChanged(QWidget* w)
{
    if (ui::Screen* screen = ui::Screen::of(w))
        screen->markUserChange();
}

// GotFocus: keep the box's own colour in qvbackcolor, then show cyan.
template <typename Box>
void gotFocus(Box* box)
{
    ui::Screen* screen = ui::Screen::of(box);
    if (!screen)
        return;
    screen->shared().qvbackcolor = box->backColor();
    box->setBackColor(ui::kCyan);
}

// LostFocus: the shared value still holds this box's colour (the next box's
// GotFocus runs after this).
template <typename Box>
void lostFocus(Box* box)
{
    ui::Screen* screen = ui::Screen::of(box);
    if (!screen || !screen->shared().qvbackcolor)
        return;
    box->setBackColor(*screen->shared().qvbackcolor);
}

}  // namespace

scommand::scommand(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    useOwnPalette(this);
    setAutoFillBackground(false);
}

slabel::slabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    useOwnPalette(this);
    setAutoFillBackground(false);
}

sspin::sspin(QWidget* parent) : QSpinBox(parent)
{
    useOwnPalette(this);
    // Typing is a user's change; setValue() from code never emits textEdited.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { userChanged(this); });
}

void sspin::stepBy(int steps)
{
    // Arrows, keys and wheel come through here; setValue() does not.
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before)
        userChanged(this);
}

stext::stext(QWidget* parent) : QLineEdit(parent)
{
    useOwnPalette(this);
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(this); });
}

int stext::backColor() const { return backColorOf(this); }
void stext::setBackColor(int colorNumber) { setBackColorOf(this, colorNumber); }

void stext::focusInEvent(QFocusEvent* e)
{
    gotFocus(this);
    QLineEdit::focusInEvent(e);
}

void stext::focusOutEvent(QFocusEvent* e)
{
    lostFocus(this);
    QLineEdit::focusOutEvent(e);
}

sedit::sedit(QWidget* parent) : QPlainTextEdit(parent)
{
    useOwnPalette(this);
    viewport()->setAutoFillBackground(true);
}

int sedit::backColor() const { return backColorOf(this); }
void sedit::setBackColor(int colorNumber) { setBackColorOf(this, colorNumber); }

void sedit::focusInEvent(QFocusEvent* e)
{
    gotFocus(this);
    QPlainTextEdit::focusInEvent(e);
}

void sedit::focusOutEvent(QFocusEvent* e)
{
    lostFocus(this);
    QPlainTextEdit::focusOutEvent(e);
}

}  // namespace orl::shell
