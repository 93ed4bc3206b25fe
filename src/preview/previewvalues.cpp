/*
 * Answers a name that a layout reads from the screen's own values, the added sources or the month
 * context, whichever knows it first.
 */
#include "preview/previewvalues.h"

namespace orl::preview {

namespace {
QString keyOf(const QString& name) { return name.trimmed().toLower(); }
}  // namespace

void PreviewValues::set(const QString& name, const QVariant& value) { own_.insert(keyOf(name), value); }

QVariant PreviewValues::get(const QString& name) const { return own_.value(keyOf(name)); }

QVariant PreviewValues::screenValue(const QString& name, int index) const
{
    // Own values have no index, so only a read with index -1 can find them.
    if (index == -1) {
        const auto own = own_.constFind(keyOf(name));
        if (own != own_.constEnd())
            return *own;
    }
    for (const report::ScreenValues* source : sources_) {
        const QVariant value = source->screenValue(name, index);
        if (value.isValid())
            return value;
    }
    return month_.value(name, index);
}

}  // namespace orl::preview
