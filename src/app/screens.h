#pragma once
// Plugs the creation dialogs, designers and shell screens into the launcher's
// table, and the designers' neighbour screens into theirs. Every opener is
// filled: a blank one throws shell::MissingOpener naming it.

#include "shell/projectkinds.h"

namespace orl::app {

void registerScreens(shell::ShellScreens& screens);

}  // namespace orl::app
