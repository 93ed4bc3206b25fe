#pragma once
// The imprint panel's picture dialogs: editimagesponsor1by1 for the logo and
// editimagesponsor4by1 for the wide picture.

#include "themes/imprintpanel.h"

namespace orl::themes {

SponsorDialogOpener sponsorPictureDialogs();

}  // namespace orl::themes
