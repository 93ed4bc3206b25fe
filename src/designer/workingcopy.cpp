/*
 * Moves page values between a table row and memory, one field group at a time as a FieldSet
 * allows. loadPageValues() fills the theme and layout code maps from all rows, load() takes the
 * shown page's row, and store() writes that page back. The maps are keyed by page number and
 * outlive a change of page, while the pictures, caption and `stylepick` belong to the current page
 * alone.
 */
#include "designer/workingcopy.h"

#include "platform/tables/table.h"

namespace orl::designer {

void WorkingCopy::setImage(int slot, const QString& path)
{
    // Slots count from 1 and the array from 0: slot 9 goes to images[8], while 0 and 10 are
    // ignored.
    if (slot >= 1 && slot <= kMaxSlots)
        images[slot - 1] = path;
}

QString WorkingCopy::pageTheme(int page) const
{
    const auto it = themes_.find(page);
    return it == themes_.end() ? QString() : it->second;
}

void WorkingCopy::setPageTheme(int page, const QString& name) { themes_[page] = name; }

QString WorkingCopy::pageStyle(int page) const
{
    const auto it = styles_.find(page);
    return it == styles_.end() ? QString() : it->second;
}

void WorkingCopy::setPageStyle(int page, const QString& code) { styles_[page] = code; }

void WorkingCopy::loadPageValues(PageRows& rows, const std::function<bool(int page)>& withStyle)
{
    const QString pageField = rows.names().pageField;
    rows.forEach([&](tables::Table& row) {
        // Without a page field every row counts as page 0, so the last row read wins.
        const int page = pageField.isEmpty() ? 0 : row.integer(pageField);
        themes_[page] = row.trimmed(names_.theme);
        if (withStyle && withStyle(page))
            styles_[page] = row.trimmed(names_.style);
    });
    rows.forget();
}

void WorkingCopy::load(PageRows& rows, const FieldSet& fields, const std::function<bool(const QString&)>& keepPath)
{
    const tables::Table& row = rows.table();
    const int page = rows.currentPage();
    const auto path = [&](const QString& field) {
        const QString stored = row.trimmed(field);
        // A blank path is never put to the test; it stays blank either way.
        return keepPath && !stored.isEmpty() && !keepPath(stored) ? QString() : stored;
    };
    if (fields.theme)
        themes_[page] = row.trimmed(names_.theme);
    if (fields.style) {
        // The shown page's code is held twice. store() writes `stylepick`, so setPageStyle() alone
        // does not reach the row.
        stylepick = row.trimmed(names_.style);
        styles_[page] = stylepick;
    }
    if (fields.caption)
        mycaption = row.trimmed(names_.caption);
    // Slots above `fields.images` keep what they held before.
    for (int slot = 1; slot <= fields.images && slot <= kMaxSlots; ++slot)
        images[slot - 1] = path(names_.image + QString::number(slot));
    if (fields.imprint && !names_.imprint.isEmpty())
        imprintPicture = path(names_.imprint);
}

void WorkingCopy::store(PageRows& rows, const std::function<FieldSet(int page)>& fieldsOf) const
{
    if (!rows.hasCurrent())
        return;
    tables::Table& row = rows.table();
    const int page = rows.currentPage();
    const FieldSet fields = fieldsOf(page);
    for (int slot = 1; slot <= fields.images && slot <= kMaxSlots; ++slot)
        if (!fields.blankImagesKeepRow || !images[slot - 1].trimmed().isEmpty())
            row.replace(names_.image + QString::number(slot), images[slot - 1]);
    if (fields.imprint && !names_.imprint.isEmpty())
        row.replace(names_.imprint, imprintPicture);
    if (fields.style)
        row.replace(names_.style, stylepick);
    if (fields.theme)
        row.replace(names_.theme, pageTheme(page));
    if (fields.caption)
        row.replace(names_.caption, mycaption);
}

}  // namespace orl::designer
