#include "order/uploadcdcase.h"

#include "order/orderfilenames.h"
#include "order/uploadentries.h"

namespace orl::order {

namespace {

enum Value { StartMonth, IncludeAll, Project, OrderNumber };

// Steps 0-11 colour a month orange for its card, steps 12-23 green for its back text.
UploadLook cdLook()
{
    UploadLook look;
    look.caption = "Uploading Cd Case Calendar";
    look.title = "Uploading Calendar Project";
    look.wait = UploadLook::Wait::Long;
    look.picture = "images\\satelite.jpg";
    look.thankYouFirstSentence = "Thank you for uploading your calendar files.";
    look.site = paths::Site::Calendar;
    look.finishMarker = "Shape17";
    look.progressStrip = "Jan   Feb  Mar   Apr   May  Jun   Jul   Aug   Sep  Oct   Nov   Dec";
    for (int month = 1; month <= 12; ++month)
        look.markers << QString("Shape%1").arg(month);
    for (const QColor& color : {kProgressOrange, kProgressGreen})
        for (const QString& marker : look.markers)
            look.steps.push_back({marker, color});
    return look;
}

}  // namespace

uploadcdcase::uploadcdcase(const ui::Context& context, QVariantList values,
                           tables::Session& callerTables, QWidget* parent)
    : UploadScreen(context, std::move(values), callerTables, cdLook(), parent)
{
}

UploadScreen::Plan uploadcdcase::plan(const QString& version) const
{
    const QString startName = textValue(StartMonth);
    const auto start = monthFromEnglishName(startName);
    if (!start)
        return {{}, unknownStartMonthText(startName)};
    const OrderNames names{textValue(OrderNumber), textValue(Project), version};
    Plan p;
    for (int month = 1; month <= 12; ++month)
        p.entries.push_back(names.calendarFile(cdMonthCardPart(month), rotationLetter(month, *start),
                                               cdMonthCardRemotePart(month), month - 1));
    for (int month = 1; month <= 12; ++month)
        p.entries.push_back(names.calendarFile(cdBackTextPart(month), rotationLetter(month, *start),
                                               cdBackTextPart(month), 12 + month - 1));
    return p;
}

}  // namespace orl::order
