#include "order/uploadwall.h"

#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 2, .orderNumber = 3, .startMonth = 0};

// Step 0 is the cover; step m marks month m once its dates page is sent.
UploadLook wallLook()
{
    UploadLook look;
    look.caption = "Uploading Calendar";
    look.title = "Uploading Calendar Project";
    look.wait = UploadLook::Wait::Long;
    look.picture = "images\\satelite.jpg";
    look.thankYouFirstSentence = "Thank you for uploading your calendar files.";
    look.site = paths::Site::Calendar;
    look.finishMarker = "Shape17";
    look.orderNumberBox = true;
    look.failureNamesUploadPage = true;
    look.progressStrip = "Cov   Jan   Feb  Mar   Apr   May  Jun   Jul   Aug   Sep  Oct   Nov   Dec  Back";
    look.markers << "Shape14";
    look.steps.push_back({"Shape14", kProgressOrange});
    for (int month = 1; month <= 12; ++month) {
        look.markers << QString("Shape%1").arg(month);
        look.steps.push_back({QString("Shape%1").arg(month), kProgressOrange});
    }
    look.markers << "Shape15";
    look.markerAtEnd = "Shape15";
    return look;
}

}  // namespace

uploadwall::uploadwall(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                       QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, wallLook(), kValues, parent)
{
}

// Sent in calendar order; the rotation letters make the names sort from the start month.
std::vector<UploadEntry> uploadwall::files(const OrderNames& names, int startMonth) const
{
    std::vector<UploadEntry> entries{names.calendarFile(paths::wallCoverPart(), "A", paths::wallCoverPart(), 0)};
    for (int month = 1; month <= 12; ++month) {
        const QString letter = paths::rotationLetter(month, startMonth);
        entries.push_back(names.calendarFile(paths::wallPhotoPart(month), letter, paths::wallPhotoPart(month), -1));
        entries.push_back(names.calendarFile(paths::wallDatesPart(month), letter, paths::wallDatesPart(month), month));
    }
    entries.push_back(names.calendarFile(paths::wallBackCoverPart(), "", paths::wallBackCoverPart(), -1, true));
    return entries;
}

}  // namespace orl::order
