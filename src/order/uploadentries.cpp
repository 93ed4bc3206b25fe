/*
 * Turns an order's number, project and version into the local and remote name of each file to
 * upload. The upload screens call these methods from files(), and the entries that result are what
 * the upload run checks and sends.
 */
#include "order/uploadentries.h"

#include "platform/paths/pdfnames.h"
#include "platform/ftp/remotename.h"

namespace orl::order {

UploadEntry OrderNames::calendarFile(const QString& localPart, const QString& prefix,
                                     const QString& remotePart, int step, bool optional) const
{
    // The entry is filled by position: local name, remote name, optional, step. Only the remote
    // name carries the order number and the version.
    return {paths::calendarFileName(localPart, project),
            ftp::orderRemoteName(orderNumber, project, prefix, remotePart, version), optional, step};
}

UploadEntry OrderNames::monthFile(int month, int startMonth, const QString& localPart,
                                  const QString& remotePart, int step) const
{
    // The rotation letter goes into the remote name alone; the local file is found without it.
    // Month files are always required, since optional keeps its default of false.
    return calendarFile(localPart, paths::rotationLetter(month, startMonth), remotePart, step);
}

UploadEntry OrderNames::projectFile(const QString& kind, int step) const
{
    return {paths::projectFileName(project, kind), ftp::orderRemoteName(orderNumber, project, "", kind, version),
            false, step};
}

QString unknownStartMonthText(const QString& startMonth)
{
    return QStringLiteral("The calendar's start month \"%1\" is not one of the month names January "
                          "to December, so its files cannot be named. Nothing was uploaded.")
        .arg(startMonth);
}

}  // namespace orl::order
