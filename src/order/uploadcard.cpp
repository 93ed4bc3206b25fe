#include "order/uploadcard.h"

#include "order/orderfilenames.h"
#include "order/uploadentries.h"

namespace orl::order {

namespace {

enum Value { Project, OrderNumber };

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
    : UploadScreen(context, std::move(values), callerTables, cardLook(), parent)
{
}

UploadScreen::Plan uploadcard::plan(const QString& version) const
{
    const OrderNames names{textValue(OrderNumber), textValue(Project), version};
    return {{names.projectFile(cardKind(), -1)}, {}};
}

}  // namespace orl::order
