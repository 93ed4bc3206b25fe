#include "app/screens.h"

namespace orl::app {

void registerScreens(shell::ShellScreens& screens)
{
    (void)screens;
}

}  // namespace orl::app
