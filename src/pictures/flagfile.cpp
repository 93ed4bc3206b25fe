#include "pictures/flagfile.h"

#include "platform/tables/session.h"

namespace orl::pictures {

bool FlagFile::ensureOpen()
{
    if (tables_.isOpen(kAlias))
        return true;
    try {
        // Opening makes a table the current one; the opener's routines talk
        // through theirs, so it is put back.
        const tables::Table* current = tables_.current();
        const QString currentAlias = current ? current->alias() : QString();
        tables_.open(kAlias);
        opened_ = true;
        if (!currentAlias.isEmpty())
            tables_.select(currentAlias);
        return true;
    } catch (const tables::TableError&) {
        // A missing or damaged flag table only costs the flag; the dialog works on.
        return false;
    }
}

void FlagFile::open() { ensureOpen(); }

void FlagFile::setFormran()
{
    if (!ensureOpen())
        return;
    try {
        tables::Table& flags = tables_.table(kAlias);
        flags.first();
        if (!flags.eof())
            flags.replace("formran", true);
    } catch (const tables::TableError&) {
        // Nothing reads the flag, so a failed write is passed over.
    }
}

void FlagFile::close()
{
    if (opened_)
        tables_.close(kAlias);
    opened_ = false;
}

}  // namespace orl::pictures
