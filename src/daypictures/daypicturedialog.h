#pragma once
// How the day-picture editor opens the picture dialog of a day cell, so a
// test can stand in for the dialog.

#include <QString>
#include <functional>

namespace orl::ui {
class Screen;
}

namespace orl::daypictures {

// Opens the dialog beside `editor` on `target` and returns at once; calls
// `closed` once the dialog is gone, telling whether it saved a picture. The
// editor's activation follows, as after any child window.
using DayPictureDialogOpener =
    std::function<void(ui::Screen& editor, const QString& target, std::function<void(bool saved)> closed)>;

// editimagedaypics of the picture dialogs.
DayPictureDialogOpener dayPictureDialog();

}  // namespace orl::daypictures
