#pragma once
// Names of order files on the print service's server.

#include <QString>

namespace orl::ftp {

// "<order number>.<project>.<prefix><part>_<version>.pdf": order number,
// project and version trimmed of blanks at both ends and otherwise taken as
// they are (an empty order number leaves the name starting with the dot).
QString orderRemoteName(const QString& orderNumber, const QString& project,
                        const QString& prefix, const QString& part, const QString& version);

// "<order number>.<project>.": what every remote name of one order begins with.
QString orderRemotePrefix(const QString& orderNumber, const QString& project);

// False for a name that could change the FTP command or leave the login
// folder: empty, a control character (line breaks among them), '/' or '\',
// or "." / "..".
bool isSafeRemoteName(const QString& name);

// The name a file travels under until it is whole: "<name>.part". It does
// not end in ".pdf", so nobody on the server takes it for an order file.
QString temporaryRemoteName(const QString& name);
// The name a temporary name stands for; empty when `name` is not one.
QString finalNameOfTemporary(const QString& name);

}  // namespace orl::ftp
