#pragma once
// Plugs the creation dialogs, designers and shell screens into the launcher's
// table. A screen that is not built yet is simply left out.

#include "shell/projectkinds.h"

namespace orl::app {

void registerScreens(shell::ShellScreens& screens);

}  // namespace orl::app
