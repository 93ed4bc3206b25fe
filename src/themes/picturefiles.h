#pragma once
// Where a picture path stored in a row points, for showing it.

#include <QString>

namespace orl::paths {
class Paths;
}

namespace orl::themes {

// A path relative to the working folder ("projectimages\\Ann_sponsorimage.jpg")
// resolved inside the program tree, or the full path a picture picker gave
// (a theme's background may be any of the user's pictures). Empty when blank
// or when a relative path would leave the tree.
QString pictureFileToShow(const paths::Paths& paths, const QString& stored);

}  // namespace orl::themes
