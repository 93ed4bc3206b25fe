#pragma once
// What every screen is given: the program's folders, the user-facing services,
// the settings file and the few program-wide values screens share.

#include <optional>

namespace orl::paths {
class Paths;
class Settings;
}

namespace orl::ui {

class Services;

struct SharedValues {
    // The base boxes keep the focused box's own background here, as a colour
    // number; nothing until a screen sets it (the launcher sets white).
    std::optional<int> qvbackcolor;
};

struct Context {
    const paths::Paths& paths;
    Services& services;
    paths::Settings& settings;
    SharedValues& shared;
};

}  // namespace orl::ui
