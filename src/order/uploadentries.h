#pragma once
// Upload entries of one order: its order number, project and version turned
// into local file names and remote names.

#include "order/uploadrun.h"

#include <QString>

namespace orl::order {

struct OrderNames {
    QString orderNumber;
    QString project;
    QString version;

    // "<part>.<project>.pdf" sent as "<order>.<project>.<prefix><remotePart>_<version>.pdf".
    UploadEntry calendarFile(const QString& localPart, const QString& prefix,
                             const QString& remotePart, int step, bool optional = false) const;
    // A file of calendar month 1..12, its remote part after the month's
    // rotation letter from `startMonth`.
    UploadEntry monthFile(int month, int startMonth, const QString& localPart, const QString& remotePart,
                          int step) const;
    // "<project>.<kind>.pdf" sent as "<order>.<project>.<kind>_<version>.pdf".
    UploadEntry projectFile(const QString& kind, int step) const;
};

// Why a calendar's files cannot be named from its start month.
QString unknownStartMonthText(const QString& startMonth);

}  // namespace orl::order
