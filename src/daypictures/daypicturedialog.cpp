#include "daypictures/daypicturedialog.h"

#include "pictures/picturedialog.h"

#include <QObject>

namespace orl::daypictures {

DayPictureDialogOpener dayPictureDialog()
{
    return [](ui::Screen& editor, const QString& target, std::function<void(bool)> closed) {
        auto* dialog = pictures::openPictureDialog(pictures::PictureDialogKind::editimagedaypics, editor, target);
        if (!dialog) {
            closed(false);
            return;
        }
        // Direct, so the answer is known before the queued activation runs.
        QObject::connect(dialog, &ui::Screen::closed, &editor,
                         [dialog, closed] { closed(dialog->result() == QDialog::Accepted); });
    };
}

}  // namespace orl::daypictures
