/*
 * Returns a callable that opens the picture dialog matching the requested sponsor picture, passing
 * the designer screen and target on unchanged.
 */
#include "themes/sponsorpictures.h"

#include "pictures/picturedialog.h"

namespace orl::themes {

SponsorDialogOpener sponsorPictureDialogs()
{
    return [](SponsorDialog dialog, ui::Screen& designer, const QString& target) {
        // Any value other than OneByOne opens the 4by1 dialog.
        const auto kind = dialog == SponsorDialog::OneByOne ? pictures::PictureDialogKind::editimagesponsor1by1
                                                            : pictures::PictureDialogKind::editimagesponsor4by1;
        pictures::openPictureDialog(kind, designer, target);
    };
}

}  // namespace orl::themes
