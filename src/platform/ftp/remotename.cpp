/*
 * Builds the remote names of order files as plain strings, checks whether a name is fit for an FTP
 * command, and maps a final name to its temporary one and back through one shared suffix.
 */
#include "platform/ftp/remotename.h"

namespace orl::ftp {

QString orderRemoteName(const QString& orderNumber, const QString& project,
                        const QString& prefix, const QString& part, const QString& version)
{
    return orderRemotePrefix(orderNumber, project) + prefix + part + '_' + version.trimmed() + ".pdf";
}

QString orderRemotePrefix(const QString& orderNumber, const QString& project)
{
    return orderNumber.trimmed() + '.' + project.trimmed() + '.';
}

bool isSafeRemoteName(const QString& name)
{
    // Dots are refused only as the whole name; "a..b.pdf" passes.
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

namespace {
const QString kTemporarySuffix = QStringLiteral(".part");
}

QString temporaryRemoteName(const QString& name) { return name + kTemporarySuffix; }

QString finalNameOfTemporary(const QString& name)
{
    // A bare ".part" stands for no name and gives an empty result, while "a.pdf.part" gives
    // "a.pdf".
    if (name.size() <= kTemporarySuffix.size() || !name.endsWith(kTemporarySuffix))
        return {};
    return name.chopped(kTemporarySuffix.size());
}

}  // namespace orl::ftp
