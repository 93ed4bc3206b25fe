#pragma once
// Screens of other folders that the theme screens open, plugged in by the
// program, so that this folder depends on none of them.

#include "shell/projectkinds.h"

namespace orl::themes {

struct ThemeLinks {
    // walldatestemplates, the company information screen, with its own
    // tables; opened with the project name, a month number and the start year.
    shell::ScreenFactory companyInformation;
};

}  // namespace orl::themes
