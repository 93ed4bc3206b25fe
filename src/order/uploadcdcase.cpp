#include "order/uploadcdcase.h"

#include "platform/paths/pdfnames.h"

namespace orl::order {

namespace {

constexpr OrderValues kValues{.project = 2, .orderNumber = 3, .startMonth = 0};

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
    : UploadScreen(context, std::move(values), callerTables, cdLook(), kValues, parent)
{
}

std::vector<UploadEntry> uploadcdcase::files(const OrderNames& names, int startMonth) const
{
    std::vector<UploadEntry> entries;
    for (int month = 1; month <= 12; ++month)
        entries.push_back(names.calendarFile(paths::cdMonthCardPart(month), paths::rotationLetter(month, startMonth),
                                           paths::cdMonthCardRemotePart(month), month - 1));
    for (int month = 1; month <= 12; ++month)
        entries.push_back(names.calendarFile(paths::cdBackTextPart(month), paths::rotationLetter(month, startMonth),
                                           paths::cdBackTextPart(month), 12 + month - 1));
    return entries;
}

}  // namespace orl::order
