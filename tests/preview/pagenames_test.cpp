// Which layout prints a page and which file a preview writes: the names the
// order upload and the user find the files by.

#include "preview/pagenames.h"

#include <gtest/gtest.h>

namespace orl::preview {
namespace {

TEST(PageNames, WallPhotoLayoutsDoNotFollowTheirCodes)
{
    // The eleven known codes use each number from 1 to 11 once, but not in order, so the number
    // cannot be worked out from the code. Codes are case-sensitive: "a5" gets the first layout
    // where "A5" gets wallcalendar2.
    const std::pair<const char*, const char*> cases[] = {
        {"A1", "wallcalendar1"}, {"A2", "wallcalendar7"}, {"A3", "wallcalendar11"}, {"A4", "wallcalendar4"},
        {"A5", "wallcalendar2"}, {"A6", "wallcalendar10"}, {"B1", "wallcalendar3"}, {"B2", "wallcalendar8"},
        {"B3", "wallcalendar9"}, {"B4", "wallcalendar5"}, {"B5", "wallcalendar6"},
        // Unknown codes print with the first layout.
        {"C1", "wallcalendar1"}, {"", "wallcalendar1"}, {"a5", "wallcalendar1"},
    };
    for (const auto& [code, layout] : cases)
        EXPECT_EQ(wallPhotoLayout(code), layout) << code;
}

TEST(PageNames, DatesLayoutsComeInTheirFixedOrder)
{
    EXPECT_EQ(wallDatesLayouts(1, 0, 0), QStringList{"walldates1"});
    // Each flag stands for the layout of its own position, so a first flag of 0 leaves 2 and 3 and
    // does not renumber them.
    EXPECT_EQ(wallDatesLayouts(0, 1, 1), (QStringList{"walldates2", "walldates3"}));
    EXPECT_EQ(wallDatesLayouts(1, 1, 1), (QStringList{"walldates1", "walldates2", "walldates3"}));
    EXPECT_TRUE(wallDatesLayouts(0, 0, 0).isEmpty());
    // Only a flag of 1 chooses its layout.
    EXPECT_TRUE(wallDatesLayouts(2, 0, 0).isEmpty());
}

TEST(PageNames, MonthFilesByCalendarMonth)
{
    struct Case {
        int month;
        const char *photo, *dates, *cdFront, *cdBack;
    };
    // The leading letter runs from b for January to m for December, so the files sort by month in
    // a folder. "annual.Pdf" sorts before them and "nbackcover.Pdf" after. The CD front spells the
    // month out while the other three names use three letters: January gives "bjanuarycd" but
    // "bjancdtxt".
    const Case cases[] = {
        {1, "bjanimage.Pdf", "bjanzdates.Pdf", "bjanuarycd.Garden.Pdf", "bjancdtxt.Garden.Pdf"},
        {2, "cfebimage.Pdf", "cfebzdates.Pdf", "cfebruarycd.Garden.Pdf", "cfebcdtxt.Garden.Pdf"},
        {3, "dmarimage.Pdf", "dmarzdates.Pdf", "dmarchcd.Garden.Pdf", "dmarcdtxt.Garden.Pdf"},
        {4, "eaprimage.Pdf", "eaprzdates.Pdf", "eaprilcd.Garden.Pdf", "eaprcdtxt.Garden.Pdf"},
        {5, "fmayimage.Pdf", "fmayzdates.Pdf", "fmaycd.Garden.Pdf", "fmaycdtxt.Garden.Pdf"},
        {6, "gjunimage.Pdf", "gjunzdates.Pdf", "gjunecd.Garden.Pdf", "gjuncdtxt.Garden.Pdf"},
        {7, "hjulimage.Pdf", "hjulzdates.Pdf", "hjulycd.Garden.Pdf", "hjulcdtxt.Garden.Pdf"},
        {8, "iaugimage.Pdf", "iaugzdates.Pdf", "iaugustcd.Garden.Pdf", "iaugcdtxt.Garden.Pdf"},
        {9, "jsepimage.Pdf", "jsepzdates.Pdf", "jseptembercd.Garden.Pdf", "jsepcdtxt.Garden.Pdf"},
        {10, "koctimage.Pdf", "koctzdates.Pdf", "koctobercd.Garden.Pdf", "koctcdtxt.Garden.Pdf"},
        {11, "lnovimage.Pdf", "lnovzdates.Pdf", "lnovembercd.Garden.Pdf", "lnovcdtxt.Garden.Pdf"},
        {12, "mdecimage.Pdf", "mdeczdates.Pdf", "mdecembercd.Garden.Pdf", "mdeccdtxt.Garden.Pdf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wallPhotoPdf(c.month), c.photo);
        EXPECT_EQ(wallDatesPdf(c.month), c.dates);
        EXPECT_EQ(cdFrontPdf(c.month, "Garden"), c.cdFront);
        EXPECT_EQ(cdBackPdf(c.month, "Garden"), c.cdBack);
    }
    // The values just outside 1 to 12, and a negative one, give an empty name instead of a
    // neighbouring month's.
    for (int outside : {0, 13, -1}) {
        EXPECT_TRUE(wallPhotoPdf(outside).isEmpty());
        EXPECT_TRUE(cdFrontPdf(outside, "Garden").isEmpty());
    }
}

// Project names can arrive padded to a field's width. Blanks at either end go, but the one between
// the words is kept, since it belongs to the name.
TEST(PageNames, ProjectNameEntersCdFilesWithoutItsPadding)
{
    EXPECT_EQ(cdFrontPdf(3, "  My Cal   "), "dmarchcd.My Cal.Pdf");
    EXPECT_EQ(cdBackPdf(3, "My Cal                        "), "dmarcdtxt.My Cal.Pdf");
}

TEST(PageNames, CdLayoutsSkipTheBackLayoutsNumber)
{
    // The numbers follow the codes from none for A1 to 3 for A4, then jump to 5 for A5, because
    // cdcalendar4 prints the back. Preview and PDF layouts share the number, and an unknown or
    // empty code gets the first pair.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A1", "cdcalendar", "cdcalendarpdf"},   {"A2", "cdcalendar1", "cdcalendarpdf1"},
        {"A3", "cdcalendar2", "cdcalendarpdf2"}, {"A4", "cdcalendar3", "cdcalendarpdf3"},
        {"A5", "cdcalendar5", "cdcalendarpdf5"}, {"A6", "cdcalendar6", "cdcalendarpdf6"},
        {"B1", "cdcalendar", "cdcalendarpdf"},   {"", "cdcalendar", "cdcalendarpdf"},
    };
    for (const auto& [code, preview, pdf] : cases) {
        EXPECT_EQ(cdFrontLayouts(code).preview, preview) << code;
        EXPECT_EQ(cdFrontLayouts(code).pdf, pdf) << code;
    }
}

TEST(PageNames, AnnualLayoutsAndCodesOutsideTheTen)
{
    // A1 to A6 give 1 to 6, and B1 to B4 carry on with 7 to 10. Any other code here gives an empty
    // name, where wall and CD codes fall back to their first layout; the annual screen then writes
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"A1", "annual1"}, {"A6", "annual6"}, {"B1", "annual7"}, {"B2", "annual8"},
        {"B3", "annual9"}, {"B4", "annual10"}, {"B5", ""},       {"A7", ""}, {"", ""},
    };
    for (const auto& [code, layout] : cases)
        EXPECT_EQ(annualLayout(code), layout) << code;
}

TEST(PageNames, BackCoverDesignByFirstLetter)
{
    // Only the first letter decides, so "C1" counts as "C", and the lower-case "c" is no design.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "phonedirectory"}, {"C", "annualsmall"},      {"C1", "annualsmall"},
        {"E", "backcovertext"},  {"F", "backcover3column"}, {"A", ""},
        {"A1", ""},              {"", ""},                  {"c", ""},
    };
    // Two steps are checked together: the stored code becomes a design, and the design names the
    // layout. No design must come through as an empty layout name.
    for (const auto& [backtemp, layout] : cases)
        EXPECT_EQ(backCoverLayout(backCoverDesign(backtemp)), layout) << backtemp;
}

}  // namespace
}  // namespace orl::preview
