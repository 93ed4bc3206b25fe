#pragma once
// How the launcher makes the two designers of this folder. The links are
// read when a designer opens, so the program may fill them after this.

#include "shell/projectkinds.h"
#include "shell/screenlinks.h"

namespace orl::annual {

shell::ScreenFactory annualDesignerFactory(const shell::ScreenLinks& links);
shell::ScreenFactory cdcaseDesignerFactory(const shell::ScreenLinks& links);

}  // namespace orl::annual
