#include "platform/ftp/remotename.h"

namespace orl::ftp {

QString orderRemoteName(const QString& orderNumber, const QString& project,
                        const QString& prefix, const QString& part, const QString& version)
{
    return orderNumber.trimmed() + '.' + project.trimmed() + '.' + prefix + part + '_'
           + version.trimmed() + ".pdf";
}

bool isSafeRemoteName(const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            return false;
        if (c == '/' || c == '\\')
            return false;
    }
    return true;
}

}  // namespace orl::ftp
