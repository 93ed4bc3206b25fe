/*
 * Copies nine captions between a page row's fields and the array of one side of the spread.
 */
#include "book/bookvalues.h"

#include "calendar/hosttables.h"
#include "platform/tables/table.h"

namespace orl::book {

namespace {

QString captionField(int k) { return QStringLiteral("caption%1").arg(k); }

}  // namespace

void BookValues::loadCaptions(const tables::Table& row, Side side)
{
    // Box k sits at index k - 1, so caption1 fills element 0.
    for (int k = 1; k <= kSlotsPerPage; ++k)
        captions(side)[k - 1] = calendar::storedText(row, captionField(k));
}

void BookValues::storeCaptions(tables::Table& row) const
{
    if (row.eof() || row.bof())
        return;
    // Page 7 is odd and stores the right side's captions, page 8 the left side's.
    const Captions& own = captions(sideOf(row.integer("xpage")));
    for (int k = 1; k <= kSlotsPerPage; ++k)
        if (calendar::storedText(row, captionField(k)) != own[k - 1])
            row.replace(captionField(k), own[k - 1]);
}

}  // namespace orl::book
