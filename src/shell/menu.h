#pragma once
// The menu program `it`: the application window's File, Edit, Settings and
// Help pads.

#include "platform/ui/context.h"

#include <functional>

class QMainWindow;
class QMenuBar;

namespace orl::shell {

struct MenuActions {
    std::function<void()> exit;      // File, Exit: ends the event loop
    std::function<void()> settings;  // the Settings pad
    std::function<void()> about;     // Help, About Orlenda
};

// Replaces the window's menu bar with the program's own and returns it.
QMenuBar* it(QMainWindow& window, const ui::Context& context, const MenuActions& actions);

}  // namespace orl::shell
