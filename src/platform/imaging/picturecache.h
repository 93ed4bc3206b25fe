#pragma once
// Dropping the toolkit's cached copies of picture files, so that a screen
// showing a rewritten file reads it anew.

#include <QString>

namespace orl::imaging {

// Qt keys its pixmap cache by path, modification time and size and cannot
// remove by path alone; a file rewritten within the same second at the same
// size would still hit the old entry, so every entry goes.
void dropCachedCopies(const QString& path);
void dropAllCachedCopies();

}  // namespace orl::imaging
