#pragma once
// A table whose rows carry a name (a project's, or a theme's), and the field
// that holds it.

namespace orl::shell {

struct KeyedTable {
    const char* table;
    const char* key;
};

}  // namespace orl::shell
