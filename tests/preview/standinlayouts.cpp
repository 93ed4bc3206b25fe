/*
 * Builds small layout descriptions as text, one per kind of page, and writes them out as layout
 * files under the names the screens ask for. A name is mapped to its description, the shared
 * heading and the name are filled in, and the text is parsed and saved in the working folder. The
 * tests read the printed objects back by position, so the order of the lines in a description
 * matters as much as their expressions.
 */
#include "standinlayouts.h"

#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"

namespace orl::preview::test {

namespace {

// These two lines put the layout's name at index 0 and the month and year at index 1 of a page's
// texts. Tests that count text objects rely on both coming first.
const QString kHead = QStringLiteral(
    "label 0.3in 0.1in 5in 0.3in text=\"LAYOUT @NAME@\"\n"
    "field 0.3in 0.4in 6in 0.3in expr='TRIM(SCREEN.pickedmonth)+\" \"+TRIM(STR(SCREEN.startyear))'\n");

const QString kWallPhoto = QStringLiteral(
    "page 11.29in 8.79in\n"
    "@HEAD@"
    "picture 0.5in 1in 6in 4.5in expr=CWALLIMAGES.WL_IMG1 slot=1\n"
    "field 0.5in 6in 8in 0.4in expr=CWALLIMAGES.WL_CAPTION\n");

// Each cell prints its day number and then its day text, and that order gives the tests their two
// texts per cell. Pictures stop at cell 37, the last one a month can need: 31 days starting on a
// Saturday fill cells 7 to 37.
const QString kDayGrid = QStringLiteral(
    "grid 0.3in 1in 90% 70% cols=7 rows=6 cells=38\n"
    "  field 3% 2% 40% 14% expr=SCREEN.sday{n}\n"
    "  picture 55% 3% 42% 36% expr=SCREEN.dimg{n} only=1-37\n"
    "  field 3% 40% 94% 58% wrap expr=PHONENUMBERS.SEDIT{n}\n"
    "end\n");

// This joins kDayGrid while the program starts, so kDayGrid must stay defined above it in this
// file.
const QString kWallDates = QStringLiteral("page 11.29in 8.79in\n@HEAD@") + kDayGrid;

const QString kCdFront = QStringLiteral(
    "page 4.787in 5.537in\n"
    "@HEAD@"
    "picture 0.3in 0.8in 2in 1.5in expr=CCDCASEIMAGES.IT_IMG1 slot=1\n"
    "field 2.5in 0.8in 2in 0.3in expr=CCDCASEIMAGES.IT_CAPTION\n")
    + kDayGrid;

const QString kCdBack = QStringLiteral(
    "page 4.787in 5.537in\n"
    "@HEAD@"
    "grid 0.3in 1in 4in 4in cols=1 rows=10\n"
    "  field 0 0 100% 100% expr=PHONENUMBERS.SEDIT{n}\n"
    "end\n");

// Stacks one grid per month down the page. The grids are 2 inches high and start 3 inches apart,
// so three months begin at 1, 4 and 7 inches. The names must be those of the screen's month
// arrays.
QString yearGrids(const QStringList& months)
{
    QString text;
    int top = 1;
    for (const QString& m : months) {
        text += QStringLiteral("grid 0.5in %1in 7in 2in cols=7 rows=6 cells=38\n"
                               "  field 0 0 100% 100% expr=SCREEN.%2[{n}]\n"
                               "end\n")
                    .arg(top)
                    .arg(m);
        top += 3;
    }
    return text;
}

const QString kAnnual = QStringLiteral(
    "page 11in 17in\n"
    "@HEAD@"
    "field 0.5in 0.8in 6in 0.3in expr=CANNUALIMAGES.IT_CAPTION\n")
    + yearGrids({"jan", "march", "dec"});

const QString kAnnualSmall = QStringLiteral(
    "page 11.29in 8.79in\n"
    "@HEAD@"
    "picture 7in 1in 3in 2in expr=SCREEN.ximage1location\n")
    + yearGrids({"jan", "dec"});

QString daysFields(const QStringList& fields)
{
    QString text = QStringLiteral("page 11.29in 8.79in\n@HEAD@");
    int top = 1;
    for (const QString& f : fields)
        text += QStringLiteral("field 0.5in %1in 8in 0.4in expr=DAYS.%2\n").arg(top++).arg(f);
    return text;
}

// The exact names have to be tested before the prefixes they share: "cdcalendar4" would otherwise
// get the card front and "annualsmall" the large annual page. A name that matches nothing gets the
// three-column back cover.
QString sourceOf(const QString& name)
{
    if (name.startsWith("wallcalendar"))
        return kWallPhoto;
    if (name.startsWith("walldates"))
        return kWallDates;
    if (name == u"cdcalendar4")
        return kCdBack;
    if (name.startsWith("cdcalendar"))
        return kCdFront;
    if (name == u"annualsmall")
        return kAnnualSmall;
    if (name.startsWith("annual"))
        return kAnnual;
    if (name == u"phonedirectory")
        return daysFields({"MOMWORK", "DOCTOR"});
    if (name == u"backcovertext")
        return daysFields({"HEADER1", "COLUMN0"});
    return daysFields({"COLUMN1", "COLUMN2", "COLUMN3"});
}

}  // namespace

QStringList standInLayoutNames()
{
    QStringList names;
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("wallcalendar%1").arg(i);
    names << "walldates1" << "walldates2" << "walldates3";
    for (const QString& suffix : {"", "1", "2", "3", "5", "6"})
        names << QStringLiteral("cdcalendar") + suffix << QStringLiteral("cdcalendarpdf") + suffix;
    names << "cdcalendar4";
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("annual%1").arg(i);
    names << "annuala" << "annualb" << "annualsmall" << "phonedirectory" << "backcovertext"
          << "backcover3column";
    return names;
}

void writeStandInLayouts(const QString& sourcesDir)
{
    for (const QString& name : standInLayoutNames()) {
        QString text = sourceOf(name);
        // The heading goes in first because it brings the @NAME@ mark that the second replacement
        // fills.
        text.replace("@HEAD@", kHead).replace("@NAME@", name);
        const auto description = report::parseLayoutDescription(text, name);
        report::writeLayout(report::layoutFilePath(sourcesDir, name), description.toLayout());
    }
}

}  // namespace orl::preview::test
