#include "app/screens.h"

#include "shell/installscreens.h"

namespace orl::app {

void registerScreens(shell::ShellScreens& screens)
{
    shell::installShellScreens(screens);
    // The designers join here as their folders are built.
}

}  // namespace orl::app
