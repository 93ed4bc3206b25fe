/*
 * Compares the trimmed text exactly with each hint, so a different letter case counts as the
 * user's own text.
 */
#include "platform/report/hinttexts.h"

namespace orl::report::hint {

bool isHint(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed == title || trimmed == message || trimmed == caption || trimmed == shortCaption;
}

QString withoutHint(const QString& text) { return isHint(text) ? QString() : text; }

}  // namespace orl::report::hint
