/*
 * Shows a text without taking the focus and, from then on, watches the whole application's events
 * through a filter on qApp. The first mouse press, key press or wheel turn hides the notice and
 * removes the filter; watching_ keeps it from being installed twice.
 */
#include "platform/ui/noticewindow.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace orl::ui {

NoticeWindow::NoticeWindow(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("notice");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAlignment(Qt::AlignCenter);
    setMargin(14);
    setStyleSheet("QLabel#notice { background: #fffbe6; color: #202020; border: 1px solid #b9a15c;"
                  " border-radius: 4px; font-size: 11pt; }");
}

NoticeWindow::~NoticeWindow()
{
    if (watching_)
        qApp->removeEventFilter(this);
}

void NoticeWindow::showNotice(const QString& text)
{
    setText(text);
    adjustSize();
    placeOver(QApplication::activeWindow());
    show();
    raise();
    if (!watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

void NoticeWindow::placeOver(const QWidget* anchor)
{
    QRect area;
    if (anchor && anchor != this)
        area = anchor->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // An area 800 wide and 600 high at 0, 0 puts a notice 200 wide at x 299, y 150.
    if (area.isValid())
        move(area.center().x() - width() / 2, area.top() + area.height() / 4);
}

bool NoticeWindow::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        hide();
        qApp->removeEventFilter(this);
        watching_ = false;
        break;
    default:
        break;
    }
    // The event is passed on, so the click or key that ends the notice still does its work.
    return QLabel::eventFilter(watched, e);
}

}  // namespace orl::ui
