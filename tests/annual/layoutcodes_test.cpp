// The two designers' layout codes: which page, slots, dialogs and files each
// code has, and that the printed layout of the code has the same slots in
// the shapes its dialogs crop.

#include "annual/layoutcodes.h"
#include "annual/slottargets.h"

#include "platform/report/layoutsource.h"

#include <gtest/gtest.h>

namespace orl::annual {
namespace {

using Kind = pictures::PictureDialogKind;

// The path is fixed at compile time to the source tree, so the layout descriptions are read from
// there and not from a test's own folder.
report::LayoutDescription shipped(const QString& name)
{
    return report::readLayoutDescription(QString(ORLENDA_SOURCE_DIR "/data/layouts/%1.layout").arg(name));
}

// The two kinds whose crop is taller than wide; any other kind is taken as landscape by the test
// of the printed layouts.
bool cropsUpright(Kind kind) { return kind == Kind::editimageportrait || kind == Kind::editimagebigcdcase; }

TEST(LayoutCodes, EachAnnualCodeHasItsPageSlotsAndDialogs)
{
    // The expected values are written out by hand, so a change in the real table has to be
    // repeated here on purpose.
    struct Case {
        const char* code;
        int pane;
        int page;
        const char* printed;
        // Slot numbers counted from 1; a slot not named here is expected to use the lookup dialog.
        std::vector<int> portraitSlots;
        int slotTotal;
    };
    const Case cases[] = {
        {"A1", 1, 1, "annual1", {}, 1},     {"A2", 1, 2, "annual2", {}, 1},      {"A3", 1, 3, "annual3", {1}, 3},
        {"A4", 1, 4, "annual4", {1}, 4},    {"A5", 1, 5, "annual5", {}, 4},      {"A6", 1, 6, "annual6", {}, 2},
        {"B1", 2, 7, "annual7", {}, 9},     {"B2", 2, 8, "annual8", {1}, 1},     {"B3", 2, 9, "annual9", {1, 2}, 2},
        {"B4", 2, 10, "annual10", {}, 9},
    };
    // With equal sizes and each code found below, the real table can hold no code that this list
    // lacks.
    ASSERT_EQ(annualLayouts().size(), std::size(cases));
    int total = 0;
    for (const Case& c : cases) {
        const LayoutCode* code = findLayout(annualLayouts(), c.code);
        ASSERT_NE(code, nullptr) << c.code;
        EXPECT_EQ(code->pane, c.pane) << c.code;
        EXPECT_EQ(code->page, c.page) << c.code;
        EXPECT_EQ(code->printedLayout, c.printed) << c.code;
        // The thumbnail is numbered by page and not by code: B1 is on page 7, so its picture is
        // walllayout7.gif.
        EXPECT_EQ(code->thumbnail, QString("images\\walllayout%1.gif").arg(c.page)) << c.code;
        // Has to stop the test on a mismatch, because the loop indexes slotDialogs up to the
        // expected number.
        ASSERT_EQ(code->slotCount(), c.slotTotal) << c.code;
        for (int n = 1; n <= c.slotTotal; ++n) {
            // For A4 the list holds just 1, so slot 1 must use the portrait dialog and slots 2 to
            // 4 the lookup.
            const bool portrait = std::find(c.portraitSlots.begin(), c.portraitSlots.end(), n) != c.portraitSlots.end();
            EXPECT_EQ(code->slotDialogs[n - 1], portrait ? Kind::editimageportrait : Kind::editimagelookup)
                << c.code << " slot " << n;
        }
        total += c.slotTotal;
    }
    // 1+1+3+4+4+2 for the A codes and 9+1+2+9 for the B codes make 15+21 = 36.
    EXPECT_EQ(total, 36);
}

TEST(LayoutCodes, EachCdCaseCodeHasItsPageSlotsAndDialogs)
{
    struct Case {
        const char* code;
        const char* printed;
        const char* thumbnail;
        std::vector<Kind> dialogs;
    };
    // The order matters here, as the position gives the page. Printed names do not follow it: A4
    // prints with cdcalendar3 and A5 with cdcalendar5.
    const Case cases[] = {
        {"A1", "cdcalendar", "images\\cdlayout.jpg", {Kind::editimagelookupcdcase}},
        {"A2", "cdcalendar1", "images\\cdlayout2.jpg", {Kind::editimageportrait, Kind::editimageportrait}},
        {"A3", "cdcalendar2", "images\\cdlayout3.jpg",
         {Kind::editimageportrait, Kind::editimagelookupcdcase, Kind::editimagelookupcdcase}},
        {"A4", "cdcalendar3", "images\\cdlayout4.jpg",
         {Kind::editimageportrait, Kind::editimagelookupcdcase, Kind::editimagelookupcdcase}},
        {"A5", "cdcalendar5", "images\\cdlayout5.jpg", {Kind::editimagebigcdcase}},
        {"A6", "cdcalendar6", "images\\cdlayout6.jpg", {Kind::editimageportrait}},
    };
    ASSERT_EQ(cdcaseLayouts().size(), std::size(cases));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const LayoutCode* code = findLayout(cdcaseLayouts(), c.code);
        ASSERT_NE(code, nullptr) << c.code;
        // The fourth entry, A4, has i = 3 and so must be on page 4.
        EXPECT_EQ(code->page, i + 1) << c.code;
        EXPECT_EQ(code->printedLayout, c.printed) << c.code;
        EXPECT_EQ(code->thumbnail, c.thumbnail) << c.code;
        // Comparing the whole list covers the number of slots, their order and the dialog of each
        // at once.
        EXPECT_EQ(code->slotDialogs, c.dialogs) << c.code;
    }
    // A code that is not in the list gives nullptr, so callers have to check before they use the
    // result.
    EXPECT_EQ(findLayout(cdcaseLayouts(), "A7"), nullptr);
    EXPECT_EQ(findLayout(annualLayouts(), "a1"), nullptr) << "codes are compared exactly";
}

TEST(LayoutCodes, ThePrintedLayoutHasTheSlotsInTheShapesTheirDialogsCrop)
{
    // Both products are walked, so a code added to either one is checked here without a change to
    // this test.
    for (const auto* codes : {&annualLayouts(), &cdcaseLayouts()})
        for (const LayoutCode& code : *codes) {
            const report::LayoutDescription d = shipped(code.printedLayout);
            const auto pictures = d.pictureSlots();
            // Guards the indexing below: a layout file with fewer pictures than the code has slots
            // would otherwise be read past its end.
            ASSERT_EQ(int(pictures.size()), code.slotCount()) << code.printedLayout.toStdString();
            for (int n = 1; n <= code.slotCount(); ++n) {
                const bool upright = cropsUpright(code.slotDialogs[n - 1]);
                // The description must list its pictures in slot order, since picture n-1 is
                // paired with dialog n-1.
                EXPECT_EQ(pictures[n - 1]->slot, n);
                // For the CD-case code A5, editimagebigcdcase crops upright, so slot 1 of
                // cdcalendar5 must be portrait. A mismatch would print a photo cropped to the
                // wrong shape.
                EXPECT_EQ(pictures[n - 1]->orientation,
                          upright ? report::Orientation::Portrait : report::Orientation::Landscape)
                    << code.printedLayout.toStdString() << " slot " << n;
            }
        }
}

// These names are stored in the project rows and lead back to the photos, so a changed format
// would no longer match the files of existing projects.
TEST(SlotTargets, FileNamesCarryTheTrimmedProjectTheSlotAndTheMonthWithoutZero)
{
    EXPECT_EQ(annualSlotTarget("Garden", 1), "ProjectImages\\Garden_AnnualImage01.jpg");
    EXPECT_EQ(annualSlotTarget("  Garden  ", 9), "ProjectImages\\Garden_AnnualImage09.jpg");
    // Project, month, slot and expected name. The slot is padded to two digits and the month is
    // not: month 6 and slot 2 give Trip_6.CdImage02.jpg, month 10 and slot 3 give
    // Trip_10.CdImage03.jpg.
    const std::tuple<const char*, int, int, const char*> cd[] = {
        {"Trip", 6, 2, "ProjectImages\\Trip_6.CdImage02.jpg"},
        {"Trip", 12, 1, "ProjectImages\\Trip_12.CdImage01.jpg"},
        {" Trip ", 1, 1, "ProjectImages\\Trip_1.CdImage01.jpg"},
        {"Trip", 10, 3, "ProjectImages\\Trip_10.CdImage03.jpg"},
    };
    for (const auto& [project, month, slot, expected] : cd)
        EXPECT_EQ(cdcaseSlotTarget(project, month, slot), expected);
}

}  // namespace
}  // namespace orl::annual
