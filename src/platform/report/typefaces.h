#pragma once
// The one table of typefaces for the whole program: a face a theme or a
// layout names maps to one installed family, so every field that names
// "Arial" prints in the same family, never in whatever fontconfig picks
// for each. scripts/install-deps installs the families the table names.

#include <QString>

namespace orl::report {

// The installed family that prints `face`: the table's family for a face
// it knows, the face itself when it is installed, else the table's sans.
QString installedFamily(const QString& face);

// Makes the table the program's font substitutions, so screens show what
// the pages print. Call once at start, after the application exists.
void installTypefaceSubstitutions();

}  // namespace orl::report
