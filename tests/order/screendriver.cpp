/*
 * Runs an upload screen modally to its end and gathers snapshots of it on the way. drive() hangs
 * callbacks on the message service, a zero-interval timer and the screen's uploadEnded signal, and
 * each of them calls see() to copy the screen's state at that moment. The callbacks write into one
 * Drive record, which is returned once the modal loop has ended.
 */
#include "screendriver.h"

#include "order/uploadmarker.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace orl::order::test {

int Seen::count(const QColor& color) const
{
    int n = 0;
    for (const QColor& c : markers)
        n += c == color;
    return n;
}

Seen see(UploadScreen& screen)
{
    Seen s;
    s.caption = screen.windowTitle();
    // isVisibleTo() ignores whether the screen itself is up, so a snapshot does not depend on the
    // window being shown. Widgets without a name are left out.
    for (QWidget* w : screen.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(&screen))
            s.visible.insert(w->objectName());
    for (UploadMarker* m : screen.findChildren<UploadMarker*>())
        s.markers.insert(m->objectName(), m->fillColor());
    if (auto* close = screen.findChild<QPushButton*>("Command21")) {
        s.closeEnabled = close->isEnabled();
        // Asks for the focus widget within the screen, which also works when the window is not the
        // active one.
        s.closeFocused = screen.focusWidget() == close;
    }
    return s;
}

Drive drive(UploadScreen& screen, ui::ScriptedServices& services)
{
    Drive d;
    // A later message overwrites the snapshot of an earlier one, so the last message counts.
    services.setWhileShown([&](const ui::Shown&) { d.atMessage = see(screen); });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (screen.isSending())
            d.whileSending.push_back(see(screen));
    });
    sampler.start(0);
    QObject::connect(&screen, &UploadScreen::uploadEnded, &screen, [&](bool finished) {
        d.ended = true;
        d.finished = finished;
        d.atEnd = see(screen);
        // Queued for the next turn of the event loop, so the screen can finish its own handling of
        // the signal before it is closed. A failed upload gets no click.
        if (finished)
            QTimer::singleShot(0, &screen, [&] { screen.findChild<QPushButton*>("Command21")->click(); });
    });
    // A screen that never ends must not hang the suite.
    QTimer::singleShot(90000, &screen, [&] {
        ADD_FAILURE() << "the upload screen did not end";
        screen.done(-1);
    });
    d.code = screen.showModal();
    // The callback refers to the local record and to the screen, so it must not stay installed
    // after this function returns.
    services.setWhileShown({});
    return d;
}

}  // namespace orl::order::test
