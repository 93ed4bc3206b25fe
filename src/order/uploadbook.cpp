/*
 * Sets up the photo book's upload, in which each of the 20 pages is a file with its own marker.
 * bookLook() and files() both count to kPages, and an entry's step is an index into the look's
 * steps, so the two loops must stay in the same order.
 */
#include "order/uploadbook.h"

#include "platform/paths/pdfnames.h"

#include <QStringList>

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 2, .orderNumber = 3};
constexpr int kPages = 20;

UploadLook bookLook()
{
    UploadLook look;
    look.caption = "Uploading Book";
    look.title = "Uploading Book Project";
    look.wait = UploadLook::Wait::Long;
    look.confirmationNotice = false;
    look.picture = "images\\satelite.jpg";
    look.thankYouFirstSentence = "Thank you for uploading your book project.";
    look.site = paths::Site::Book;
    look.finishMarker = "Shape173";
    QStringList numbers;
    for (int page = 1; page <= kPages; ++page) {
        numbers << QString::number(page);
        look.markers << QString("Shape%1").arg(page);
        // The step is added right after its marker and refers to it by name, so step 0 colours
        // Shape1 and step 19 colours Shape20.
        look.steps.push_back({look.markers.last(), kProgressOrange});
    }
    look.progressStrip = numbers.join("    ");
    return look;
}

}  // namespace

uploadbook::uploadbook(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                       QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, bookLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadbook::files(const OrderNames& names, int) const
{
    std::vector<UploadEntry> entries;
    // Pages count from 1 and steps from 0: page 7 is sent with step 6, which colours Shape7.
    for (int page = 1; page <= kPages; ++page)
        entries.push_back(names.projectFile(paths::bookPageKind(page), page - 1));
    return entries;
}

}  // namespace orl::order
