#pragma once
// Plugs the new-project dialogs, the Calendar Settings screen and the
// maintenance screen into the launcher's table of screens.

#include "shell/projectkinds.h"

namespace orl::shell {

void installCreationDialogs(ProjectKinds& kinds);
void installShellScreens(ShellScreens& screens);

}  // namespace orl::shell
