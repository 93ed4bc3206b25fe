/*
 * Builds the two looks that several upload screens start from, one for calendars sent by month and
 * one for single files. The callers then add what is their own, such as steps or captions.
 */
#include "order/uploadlooks.h"

namespace orl::order {

QString monthMarker(int month) { return QStringLiteral("Shape%1").arg(month); }

UploadLook monthsCalendarLook(const QString& caption, const QString& progressStrip)
{
    UploadLook look;
    look.caption = caption;
    look.title = "Uploading Calendar Project";
    look.wait = UploadLook::Wait::Long;
    look.picture = "images\\satelite.jpg";
    look.thankYouFirstSentence = "Thank you for uploading your calendar files.";
    look.site = paths::Site::Calendar;
    look.finishMarker = "Shape17";
    look.progressStrip = progressStrip;
    // The markers are named through monthMarker(), the same function a screen uses for its steps,
    // so that a step finds its marker by name.
    for (int month = 1; month <= 12; ++month)
        look.markers << monthMarker(month);
    return look;
}

// Adds no markers or steps besides the finish marker, which is why the single-file screens send
// their entry with step -1.
UploadLook oneFileLook(const QString& caption, const QString& title, const QString& thankYouFirstSentence,
                       paths::Site site)
{
    UploadLook look;
    look.caption = caption;
    look.title = title;
    look.wait = UploadLook::Wait::Short;
    look.picture = "images\\satelite.gif";
    look.thankYouFirstSentence = thankYouFirstSentence;
    look.site = site;
    look.finishMarker = "Shape1";
    return look;
}

}  // namespace orl::order
