#include "order/uploadannual.h"

#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 2, .orderNumber = 3};

UploadLook annualLook()
{
    UploadLook look;
    look.caption = "Uploading Calendar";
    look.title = "Uploading Calendar Project";
    look.wait = UploadLook::Wait::Short;
    look.picture = "images\\satelite.gif";
    look.thankYouFirstSentence = "Thank you for uploading your calendar.";
    look.site = paths::Site::Calendar;
    look.finishMarker = "Shape1";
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
    return {names.calendarFile(paths::annualPart(), "", paths::annualPart(), -1)};
}

}  // namespace orl::order
