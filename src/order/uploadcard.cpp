#include "order/uploadcard.h"

#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 0, .orderNumber = 1};

UploadLook cardLook()
{
    UploadLook look;
    look.caption = "Uploading Card";
    look.title = "Uploading Photo Card Project";
    look.wait = UploadLook::Wait::Short;
    look.picture = "images\\satelite.gif";
    look.thankYouFirstSentence = "Thank you for uploading your card project.";
    look.site = paths::Site::Card;
    look.finishMarker = "Shape1";
    return look;
}

}  // namespace

uploadcard::uploadcard(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                       QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, cardLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadcard::files(const OrderNames& names, int) const
{
    return {names.projectFile(paths::cardKind(), -1)};
}

}  // namespace orl::order
