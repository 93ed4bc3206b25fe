/*
 * Sets up the annual calendar's upload: the constructor hands the base screen the one-file look,
 * with an order number box added, and the positions of the opening values, while files() names the
 * single PDF.
 */
#include "order/uploadannual.h"

#include "order/uploadlooks.h"
#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 2, .orderNumber = 3};

UploadLook annualLook()
{
    UploadLook look = oneFileLook("Uploading Calendar", "Uploading Calendar Project",
                                  "Thank you for uploading your calendar.", paths::Site::Calendar);
    look.orderNumberBox = true;
    return look;
}

}  // namespace

uploadannual::uploadannual(const ui::Context& context, QVariantList values,
                           tables::Session& callerTables, QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, annualLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadannual::files(const OrderNames& names, int) const
{
    // The prefix is empty because no month is rotated here, and step -1 marks nothing, as this
    // look adds no steps.
    return {names.calendarFile(paths::annualPart(), "", paths::annualPart(), -1)};
}

}  // namespace orl::order
