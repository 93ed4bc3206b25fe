#include "order/uploadwall.h"

#include "order/uploadlooks.h"
#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

// Step 0 is the cover; step m marks month m once its dates page is sent.
UploadLook wallLook()
{
    UploadLook look = monthsCalendarLook(
        "Uploading Calendar", "Cov   Jan   Feb  Mar   Apr   May  Jun   Jul   Aug   Sep  Oct   Nov   Dec  Back");
    look.orderNumberBox = true;
    look.failureNamesUploadPage = true;
    look.markers.prepend("Shape14");
    look.markers << "Shape15";
    look.steps.push_back({"Shape14", kProgressOrange});
    for (int month = 1; month <= 12; ++month)
        look.steps.push_back({monthMarker(month), kProgressOrange});
    look.markerAtEnd = "Shape15";
    return look;
}

}  // namespace

uploadwall::uploadwall(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                       QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, wallLook(), kMonthsCalendarValues, parent)
{
}

// Sent in calendar order; the rotation letters make the names sort from the start month.
std::vector<UploadEntry> uploadwall::files(const OrderNames& names, int startMonth) const
{
    std::vector<UploadEntry> entries{names.calendarFile(paths::wallCoverPart(), "A", paths::wallCoverPart(), 0)};
    for (int month = 1; month <= 12; ++month) {
        const QString photo = paths::wallPhotoPart(month);
        const QString dates = paths::wallDatesPart(month);
        entries.push_back(names.monthFile(month, startMonth, photo, photo, -1));
        entries.push_back(names.monthFile(month, startMonth, dates, dates, month));
    }
    entries.push_back(names.calendarFile(paths::wallBackCoverPart(), "", paths::wallBackCoverPart(), -1, true));
    return entries;
}

}  // namespace orl::order
