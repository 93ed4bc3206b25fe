#pragma once
// The face pictures of the picture dialogs' buttons. Each is read from the
// images folder of the working folder under its own name; where that file is
// missing or unreadable a plain face is drawn instead, so a button never
// shows blank.

#include <QIcon>
#include <QString>

namespace orl::paths {
class Paths;
}

namespace orl::pictures {

enum class Face {
    ZoomIn, ZoomOut, Save,
    ArrowUp, ArrowDown, ArrowLeft, ArrowRight,
    FastUp, FastDown, FastLeft, FastRight,
    Sepia, BlackAndWhite, Color, Brighten, Darken,
    Browse, FontColor, FontSize,
};

// The stored path of the face picture, relative to the working folder.
QString faceFile(Face face);

QIcon faceIcon(const paths::Paths& paths, Face face);

}  // namespace orl::pictures
