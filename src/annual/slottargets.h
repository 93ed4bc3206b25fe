#pragma once
// The picture files of the designers' slots, relative to the working folder.
// The project name is trimmed of blanks; the CD-case month has no leading zero.

#include <QString>

namespace orl::annual {

// "ProjectImages\<project>_AnnualImage0<slot>.jpg", slot 1 to 9.
QString annualSlotTarget(const QString& project, int slot);
// "ProjectImages\<project>_<month>.CdImage0<slot>.jpg", month 1 to 12, slot 1 to 3.
QString cdcaseSlotTarget(const QString& project, int month, int slot);

}  // namespace orl::annual
