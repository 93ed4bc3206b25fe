#pragma once
// The openers of this folder's screens, for the screens of other folders
// that open them.

#include "shell/screenlinks.h"

namespace orl::dates {

void installDatesScreens(shell::ScreenLinks& links);

}  // namespace orl::dates
