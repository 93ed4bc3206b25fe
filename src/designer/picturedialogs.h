#pragma once
// How a designer opens a picture dialog for a slot: through one opener, so a
// test puts in a scripted dialog. The dialog is modeless; `saved` runs only
// when it wrote a picture over the target (a cancelled or closed dialog
// writes nothing and runs nothing). When the dialog closes, the designer's
// activation hook runs, as for every screen it opens.

#include "pictures/dialogsettings.h"

#include <QString>
#include <functional>

namespace orl::ui {
class Screen;
}

namespace orl::designer {

using PictureSaved = std::function<void()>;
using PictureDialogOpener = std::function<void(pictures::PictureDialogKind kind, ui::Screen& designer,
                                               const QString& target, PictureSaved saved)>;

// The real dialogs of src/pictures.
PictureDialogOpener realPictureDialogs();

}  // namespace orl::designer
