#pragma once
// Names of order files on the print service's server.

#include <QString>

namespace orl::ftp {

// "<order number>.<project>.<prefix><part>_<version>.pdf": order number,
// project and version trimmed of blanks at both ends and otherwise taken as
// they are (an empty order number leaves the name starting with the dot).
QString orderRemoteName(const QString& orderNumber, const QString& project,
                        const QString& prefix, const QString& part, const QString& version);

// False for a name that could change the FTP command or leave the login
// folder: empty, a control character (line breaks among them), '/' or '\',
// or "." / "..".
bool isSafeRemoteName(const QString& name);

}  // namespace orl::ftp
