/*
 * Sets up the CD-case calendar's upload, where two files for each month share one marker. The look
 * lists 24 steps and files() gives 24 entries in the same order, so the marker of a month turns
 * orange after its card and green after its back text.
 */
#include "order/uploadcdcase.h"

#include "order/uploadlooks.h"
#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

// Steps 0-11 colour a month orange for its card, steps 12-23 green for its back text.
UploadLook cdLook()
{
    UploadLook look = monthsCalendarLook("Uploading Cd Case Calendar",
                                         "Jan   Feb  Mar   Apr   May  Jun   Jul   Aug   Sep  Oct   Nov   Dec");
    // The colour is the outer loop, which puts all the cards before the back texts. For March, the
    // card is step 2 and the back text step 14, both on Shape3.
    for (const QColor& color : {kProgressOrange, kProgressGreen})
        for (int month = 1; month <= 12; ++month)
            look.steps.push_back({monthMarker(month), color});
    return look;
}

}  // namespace

uploadcdcase::uploadcdcase(const ui::Context& context, QVariantList values,
                           tables::Session& callerTables, QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, cdLook(), kMonthsCalendarValues, parent)
{
}

std::vector<UploadEntry> uploadcdcase::files(const OrderNames& names, int startMonth) const
{
    std::vector<UploadEntry> entries;
    // The card goes to the server under a different part name than it has on disk; the back text
    // below uses the same part for both.
    for (int month = 1; month <= 12; ++month)
        entries.push_back(names.monthFile(month, startMonth, paths::cdMonthCardPart(month),
                                          paths::cdMonthCardRemotePart(month), month - 1));
    for (int month = 1; month <= 12; ++month)
        entries.push_back(names.monthFile(month, startMonth, paths::cdBackTextPart(month),
                                          paths::cdBackTextPart(month), 12 + month - 1));
    return entries;
}

}  // namespace orl::order
