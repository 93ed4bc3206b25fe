#pragma once
// Waiting for the X display before the toolkit opens it. An X server resets
// when its last client leaves, so a copy started right after the previous
// one was killed can find the display refusing connections for a moment; the
// toolkit would then abort the program. This waits for the display and holds
// a connection to it until the toolkit has its own, so the server cannot
// reset in between; it says plainly when no display can be had.

#include <QString>

struct xcb_connection_t;

namespace orl::app {

class DisplayHold {
public:
    DisplayHold() = default;
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    // True when the program will not open an X display (another platform was
    // chosen, or there is no DISPLAY), or when one answered within `waitMs`;
    // otherwise false with the reason in `problem`.
    bool wait(int waitMs, QString* problem);
    // Once the toolkit is connected.
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace orl::app
