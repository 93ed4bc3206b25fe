#include "order/uploadwall.h"

#include "order/orderfilenames.h"
#include "order/uploadentries.h"

namespace orl::order {

namespace {

enum Value { StartMonth, IncludeAll, Project, OrderNumber };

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
    : UploadScreen(context, std::move(values), callerTables, wallLook(), parent)
{
}

// Sent in calendar order; the rotation letters make the names sort from the start month.
UploadScreen::Plan uploadwall::plan(const QString& version) const
{
    const QString startName = textValue(StartMonth);
    const auto start = monthFromEnglishName(startName);
    if (!start)
        return {{}, unknownStartMonthText(startName)};
    const OrderNames names{textValue(OrderNumber), textValue(Project), version};
    Plan p;
    p.entries.push_back(names.calendarFile(wallCoverPart(), "A", wallCoverPart(), 0));
    for (int month = 1; month <= 12; ++month) {
        const QString letter = rotationLetter(month, *start);
        p.entries.push_back(names.calendarFile(wallPhotoPart(month), letter, wallPhotoPart(month), -1));
        p.entries.push_back(names.calendarFile(wallDatesPart(month), letter, wallDatesPart(month), month));
    }
    p.entries.push_back(names.calendarFile(wallBackCoverPart(), "", wallBackCoverPart(), -1, true));
    return p;
}

}  // namespace orl::order
