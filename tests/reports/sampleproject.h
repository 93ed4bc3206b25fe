#pragma once
// A sample calendar project in a fresh program tree with the shipped
// layouts: a wall calendar with pictures, day texts, a day picture and an
// imprint, an annual and a CD-case calendar; and the runs of a layout the
// preview screens make (month values, restyling, event colours, a page
// into a PDF file).

#include "calendar/monthcontext.h"
#include "platform/paths/paths.h"
#include "platform/report/reportengine.h"
#include "platform/tables/session.h"
#include "reports/commoncode.h"
#include "reports/loaddayimages.h"
#include "support/pdfread.h"
#include "support/seededtree.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace orl::reports::test {

using orl::test::pdfImageSizes;
using orl::test::pdfText;
inline QString pdfInfoPageSize(const QString& pdf) { return orl::test::pdfPageSize(pdf); }

// What the layouts read as SCREEN.name: the day pictures, then the month
// context.
class SampleScreen : public report::ScreenValues {
public:
    SampleScreen(const calendar::MonthContext& month, const DayPictures& pictures)
        : month_(month), pictures_(pictures) {}
    QVariant screenValue(const QString& name, int index) const override;

private:
    const calendar::MonthContext& month_;
    const DayPictures& pictures_;
};

// With ORLENDA_KEEP_PAGES set to a folder, a sample page is kept there as a
// PNG to look at, beside its PDF to look closer.
void keepPage(const QString& pdf);

// A landscape or portrait sample photo, drawn: hills under a sky.
QImage samplePhoto(int variant, bool portrait);

class SampleProject : public orl::test::SeededTree {
protected:
    static constexpr int kYear = 2026;
    inline static const QString kProject = QStringLiteral("Garden");

    SampleProject();

    QString builtLayout(const QString& name) const;  // the built layout file
    // Every layout the build made, by name.
    static QStringList shippedLayouts();

    // The month values of `month` of kYear, as a wall dates-page run makes
    // them, with that month's page row and theme current.
    void prepareGridMonth(int month);
    void prepareWallMonth(int month);
    // The year's grids and event marks for an annual page, its row and
    // theme current.
    void prepareAnnual();
    void prepareCdMonth(int month);
    void prepareBackCover();
    // A photo book page with nine photos and nine captions, one of two
    // lines, and its theme current.
    void prepareBookPage();
    bool makeThemeCurrent(const QString& name);
    // Day texts of `month` too long for any cell: several events of long
    // words on the 5th, the 12th and the last day.
    void useLongDayTexts(int month = 3);

    // Restyles `layout` with `rules` (none: as its file holds it) and runs
    // it into a new PDF file of the PDF folder; the path, or "" when no page.
    QString writePdf(const QString& layout, const RuleSet* rules, const QString& pageCode = {});
    // A shipped layout's sample page, as its preview screen makes it: wall
    // and CD-case pages for `month` (March unless told), the annual page for
    // the year, the back covers, a book page, each restyled with its
    // screen's rules; the PDF.
    QString writeSamplePage(const QString& layout, int month = 3);

    // The print screens' open set of tables.
    tables::Session& session{*SeededTree::session};
    calendar::MonthContext month{session};
    DayPictures dayPictures;
    SampleScreen screen{month, dayPictures};
    report::ReportEngine engine{paths};
};

}  // namespace orl::reports::test
