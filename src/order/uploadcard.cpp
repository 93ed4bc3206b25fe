/*
 * Sets up the photo card's upload from the shared one-file look and names its single PDF after the
 * project.
 */
#include "order/uploadcard.h"

#include "order/uploadlooks.h"
#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

// A card is opened with two values only, so the positions differ from those of the calendars and
// the book.
constexpr OrderValues kValues{.project = 0, .orderNumber = 1};

UploadLook cardLook()
{
    return oneFileLook("Uploading Card", "Uploading Photo Card Project", "Thank you for uploading your card project.",
                       paths::Site::Card);
}

}  // namespace

uploadcard::uploadcard(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                       QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, cardLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadcard::files(const OrderNames& names, int) const
{
    // Step -1 belongs to no marker; the one-file look adds no steps.
    return {names.projectFile(paths::cardKind(), -1)};
}

}  // namespace orl::order
