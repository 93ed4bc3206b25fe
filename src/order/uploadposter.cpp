/*
 * Sets up the poster's upload from the shared one-file look, under the calendar site, and names
 * its single PDF after the project.
 */
#include "order/uploadposter.h"

#include "order/uploadlooks.h"
#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 0, .orderNumber = 1};

UploadLook posterLook()
{
    UploadLook look = oneFileLook("Uploading Poster", "Uploading Your Poster for Printing",
                                  "Thank you for uploading your poster.", paths::Site::Calendar);
    // The two captions are set on top of the shared look, one for the time of sending and one for
    // the end.
    look.sendingCaption = "Uploading Poster - Please wait";
    look.finishedCaption = "Upload complete";
    return look;
}

}  // namespace

uploadposter::uploadposter(const ui::Context& context, QVariantList values,
                           tables::Session& callerTables, QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, posterLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadposter::files(const OrderNames& names, int) const
{
    // With step -1 no marker is coloured for the file; the look has no steps.
    return {names.projectFile(paths::posterKind(), -1)};
}

}  // namespace orl::order
