/*
 * Probes the X server with a plain xcb connection, trying again every 50 ms, and keeps the first
 * one that works. The environment is checked beforehand, so a run that will not use X returns at
 * once and holds nothing.
 */
#include "app/displaywait.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <xcb/xcb.h>

namespace orl::app {

namespace {

bool opensX11()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only the part before the first colon names the platform, so options after "xcb:" still count
    // as X.
    if (platform && *platform && QString::fromLocal8Bit(platform).section(':', 0, 0) != "xcb")
        return false;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    // Without an explicit platform a Wayland session is taken first.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (platform && *platform) || !wayland || !*wayland;
}

}  // namespace

DisplayHold::~DisplayHold() { release(); }

bool DisplayHold::wait(int waitMs, QString* problem)
{
    if (!opensX11())
        return true;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) == 0)
            return true;
        // xcb_connect returns an object even when it fails, and that must be disconnected too or
        // each retry would leak one.
        release();
        // Tested after the attempt, so a wait of 0 still tries once.
        if (waited.elapsed() >= waitMs)
            break;
        QThread::msleep(50);
    }
    if (problem)
        *problem = QStringLiteral("Orlenda cannot open the display %1: the X server does not accept "
                                  "connections. Start the program again once the display is running.")
                       .arg(QString::fromLocal8Bit(std::getenv("DISPLAY")));
    return false;
}

void DisplayHold::release()
{
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

}  // namespace orl::app
