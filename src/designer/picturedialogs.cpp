#include "designer/picturedialogs.h"

#include "designer/picturecopies.h"
#include "pictures/picturedialog.h"

#include <QObject>

namespace orl::designer {

PictureDialogOpener realPictureDialogs()
{
    return [](pictures::PictureDialogKind kind, ui::Screen& designer, const QString& target, PictureSaved saved) {
        pictures::PictureDialog* dialog = pictures::openPictureDialog(kind, designer, target);
        if (!dialog)
            return;  // no picture picked: closed unseen, nothing written
        // The slot's copy from the saved pixels: the file is not read back.
        QObject::connect(dialog, &pictures::PictureDialog::pictureWritten, dialog, &keepCopyOfWritten);
        // Save ends the dialog as accepted; every other way of closing does not.
        // This runs as it closes, before the designer's activation hook.
        QObject::connect(dialog, &ui::Screen::closed, &designer, [dialog, saved] {
            if (dialog->result() == QDialog::Accepted && saved)
                saved();
        });
    };
}

}  // namespace orl::designer
