/*
 * Checks that the four rule sets put the current theme's styling into stored layouts, and that a
 * layout held in memory comes out the same. Tables of objects with their expected groups drive the
 * tests: the fixture writes them with sentinel styling, restyles the file and reads it back. An
 * object that no rule should touch must still show the sentinel, so a rule that reaches too far
 * fails as well as one that misses. The styling comes from the current rows of the theme and wall
 * page tables, so the tests position these before they restyle.
 */
#include "reports/commoncode.h"

#include "calendar/hosttables.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/table.h"
#include "stylingfixture.h"

#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using report::LayoutObject;
using report::ObjectKind;

// The theme groups, numbered as the probe theme numbers them; Corner is
// the page row's own styling.
enum Group { None = 0, Year, Month, Weekday, DayNumber, DayText, Caption, CoName, CoAddress, CoTagline, Corner };

// Bit flags, so a case can name several sets: Wall | Order is 3, and All has the four bits
// together.
enum Sets { Wall = 1, Order = 2, Cd = 4, Annual = 8, All = 15 };

// An expression with the group it should take, and the sets in which it does.
struct TextCase {
    ObjectKind kind;
    const char* expr;
    Group group;
    int sets;  // the rule sets that style it; the others leave it alone
};

// The cases stand in pairs that show where a match ends. Letter case doesn't matter, but blanks
// around the plus signs do. DAYS.MON is a weekday while DAYS.TH is not, labels 1 and 12 are day
// numbers while 21 is not, and the same text in an object of another kind stays as it was.
const TextCase kTextCases[] = {
    {ObjectKind::Field, "SCREEN.startyear", Year, All},
    {ObjectKind::Field, "SCREEN.pickedmonth", Month, All},
    {ObjectKind::Field, "SCREEN.pickedmonthnumber", Month, All},
    {ObjectKind::Field, "TRIM(SCREEN.pickedmonth)+\" \"+TRIM(STR(SCREEN.startyear))", Month, All},
    {ObjectKind::Field, "trim(screen.PickedMonth)+\" \"+trim(str(screen.startyear))", Month, All},
    {ObjectKind::Field, "TRIM(SCREEN.pickedmonth) + \" \" + TRIM(STR(SCREEN.startyear))", None, All},
    {ObjectKind::Field, "MONTHS.MO_NAME1", Month, All},
    {ObjectKind::Field, "MONTHS.MO_NAME12", Month, All},
    {ObjectKind::Field, "months.mo_name7", Month, All},
    {ObjectKind::Field, "DAYS.MON", Weekday, All},
    {ObjectKind::Field, "DAYS.monday", Weekday, All},
    {ObjectKind::Field, "days.sunday", Weekday, All},
    {ObjectKind::Field, "DAYS.TH", None, All},
    {ObjectKind::Field, "DAYS.SU", None, All},
    {ObjectKind::Field, "DAYS.M", None, All},
    {ObjectKind::Field, "SCREEN.sday1", DayNumber, All},
    {ObjectKind::Field, "SCREEN.sday38", DayNumber, All},
    {ObjectKind::Field, "SCREEN.jan[5]", DayNumber, All},
    {ObjectKind::Field, "SCREEN.march[12]", DayNumber, All},
    {ObjectKind::Field, "SCREEN.july[30]", DayNumber, All},
    {ObjectKind::Field, "SCREEN.dec[37]", DayNumber, All},
    {ObjectKind::Field, "SCREEN.nmw1s1", None, All},
    {ObjectKind::Field, "SCREEN.pmw6s3", None, All},
    {ObjectKind::Field, "SCREEN.snextmonth", None, All},
    {ObjectKind::Field, "SCREEN.sprevmonth", None, All},
    {ObjectKind::Label, "1", DayNumber, All},
    {ObjectKind::Label, "12", DayNumber, All},
    {ObjectKind::Label, "21", None, All},
    {ObjectKind::Label, " 1", None, All},
    {ObjectKind::Label, "January", None, All},
    {ObjectKind::Field, "1", None, All},
    {ObjectKind::Label, "SCREEN.sday1", None, All},
    {ObjectKind::Picture, "SCREEN.sday1", None, All},
    {ObjectKind::Field, "PHONENUMBERS.SEDIT1", DayText, All},
    {ObjectKind::Field, "PHONENUMBERS.SEDIT25", DayText, All},
    {ObjectKind::Field, "phonenumbers.sedit38", DayText, All},
    {ObjectKind::Field, " PHONENUMBERS.SEDIT1", None, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_CAPTION", Caption, Wall | Order},
    {ObjectKind::Field, "CCDCASEIMAGES.IT_CAPTION", Caption, Order | Cd},
    {ObjectKind::Field, "CANNUALIMAGES.IT_CAPTION", Caption, Order | Annual},
    {ObjectKind::Field, "TRIM(CWALLIMAGES.WL_CAPTION)", None, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_CO1TXT", CoName, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_CO2TXT", CoAddress, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_CO3TXT", CoAddress, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_CO4TXT", CoTagline, All},
    {ObjectKind::Field, "CANNUALIMAGES.IT_CO1TXT", None, All},
    {ObjectKind::Field, "CWALLIMAGES.WL_ULTXT", Corner, Wall | Order},
    {ObjectKind::Field, "CWALLIMAGES.WL_URTXT", Corner, Wall | Order},
    {ObjectKind::Field, "CWALLIMAGES.WL_LLTXT", Corner, Wall | Order},
    {ObjectKind::Field, "CWALLIMAGES.WL_LRTXT", Corner, Wall | Order},
};

struct RuleSetCase {
    const char* name;
    // Held as a function and called inside the tests, so no rule set is needed while this table is
    // being set up.
    const RuleSet& (*rules)();
    Sets set;
};

const RuleSetCase kRuleSets[] = {
    {"wall", wallRuleSet, Wall},
    {"order", orderRuleSet, Order},
    {"cdcase", cdCaseRuleSet, Cd},
    {"annual", annualRuleSet, Annual},
};

// The seed of the theme named Probe. The probe helpers work out the expected looks and colours
// from the same number, so it must agree with the row added in the fixture.
constexpr int kSeed = 1;

// Starts each test with one wall page and two themes of different seeds. Face names with blanks
// around them must come out trimmed.
class CommonCode : public StylingFixture {
protected:
    CommonCode()
    {
        addWallPage("Garden", 3, " Corner Face ", 19);
        addProbeTheme("Probe", kSeed);
        addProbeTheme("Other", 2);
    }

    // Returning from inside the loop leaves the table on the matching row. A name that isn't found
    // leaves it past its end, which restyling treats as having no theme, so a misspelt name shows
    // up as sentinel looks rather than as an error.
    void makeThemeCurrent(const QString& name)
    {
        tables::Table& themes = calendar::hostTable(session, "csettings");
        for (themes.first(); !themes.eof(); themes.next())
            if (themes.trimmed("themename") == name)
                return;
    }

    void restyle(const QString& layout, const RuleSet& rules)
    {
        restyleLayout(session, paths.sourcesDir(), layout, rules);
    }

    // Gives the look for a group: the sentinel for None, the Garden page's own values for Corner,
    // otherwise the probe theme's look, with the group's value as its number.
    static TextLook expected(Group group, int seed)
    {
        if (group == None)
            return sentinelLook();
        // The 19 given to addWallPage comes back both as the size and as the red part of the
        // colour. The seed plays no part, as corner texts do not follow the theme.
        if (group == Corner)
            return {19, "Corner Face", 2, QColor(19, 8, 9)};
        return probeLook(seed, int(group));
    }
};

TEST_F(CommonCode, EachRuleSetStylesTheTextsItsRulesName)
{
    std::vector<LayoutObject> objects;
    for (const TextCase& c : kTextCases)
        objects.push_back(object(c.kind, c.expr));
    for (const RuleSetCase& set : kRuleSets) {
        // Written afresh for each rule set, so that styling left by the set before can't pass for
        // this one's.
        writeLayout("sample", objects);
        makeThemeCurrent("Probe");
        restyle("sample", set.rules());
        const report::Layout out = readBack("sample");
        ASSERT_EQ(out.objects.size(), std::size(kTextCases));
        for (size_t i = 0; i < out.objects.size(); ++i) {
            const TextCase& c = kTextCases[i];
            // A set outside the case's flags must leave the object alone: the wall caption has
            // flags 3, and 3 & 4 is 0 for the CD set, so the sentinel is expected there.
            const Group group = (c.sets & set.set) ? c.group : None;
            EXPECT_EQ(lookOf(out.objects[i]), expected(group, kSeed)) << set.name << ": " << c.expr;
            // Text rules leave the fill, width and offset alone.
            EXPECT_EQ(out.objects[i].fill, QColor(4, 5, 6)) << c.expr;
            EXPECT_DOUBLE_EQ(out.objects[i].penSize, 7) << c.expr;
            EXPECT_EQ(out.objects[i].offset, 0) << c.expr;
        }
    }
}

TEST_F(CommonCode, ShapesTakeTheirRoleColoursInEveryRuleSet)
{
    struct ShapeCase {
        ObjectKind kind;
        int role;
        int fill;   // probe shape colour, 0 the sentinel
        int pen;    // probe shape colour, 0 the sentinel
        double width;
        int offset;
    };
    // Only the role-6 rectangle takes this width from the theme; the other rectangles keep the
    // sentinel's 7.
    const int grid = probeGridWidth(kSeed);
    // The kind counts as well as the role: a line is styled whatever its role, with width 1 and
    // offset 1, while a picture with role 4 stays as it was. Roles 8 and 9 share one fill, and
    // roles 7 and 0 have none.
    const ShapeCase cases[] = {
        {ObjectKind::Rectangle, 6, 1, 2, double(grid), 0},
        {ObjectKind::Line, 0, 2, 2, 1, 1},
        {ObjectKind::Line, 6, 2, 2, 1, 1},
        {ObjectKind::Rectangle, 4, 3, 0, 7, 0},
        {ObjectKind::Rectangle, 5, 4, 0, 7, 0},
        {ObjectKind::Rectangle, 8, 5, 0, 7, 0},
        {ObjectKind::Rectangle, 9, 5, 0, 7, 0},
        {ObjectKind::Rectangle, 7, 0, 0, 7, 0},
        {ObjectKind::Rectangle, 0, 0, 0, 7, 0},
        {ObjectKind::Picture, 4, 0, 0, 7, 0},
    };
    std::vector<LayoutObject> objects;
    for (const ShapeCase& c : cases)
        objects.push_back(object(c.kind, QString(), c.role));
    for (const RuleSetCase& set : kRuleSets) {
        writeLayout("shapes", objects);
        makeThemeCurrent("Probe");
        restyle("shapes", set.rules());
        const report::Layout out = readBack("shapes");
        for (size_t i = 0; i < std::size(cases); ++i) {
            const ShapeCase& c = cases[i];
            const LayoutObject& o = out.objects[i];
            const std::string what = std::string(set.name) + ", kind " + std::to_string(int(c.kind)) + " role "
                                     + std::to_string(c.role);
            // Probe colours count from 1, which leaves 0 free to mean that the rule set must not
            // touch this colour.
            EXPECT_EQ(o.fill, c.fill ? probeColour(kSeed, c.fill) : QColor(4, 5, 6)) << what;
            EXPECT_EQ(o.pen, c.pen ? probeColour(kSeed, c.pen) : QColor(1, 2, 3)) << what;
            EXPECT_DOUBLE_EQ(o.penSize, c.width) << what;
            EXPECT_EQ(o.offset, c.offset) << what;
            EXPECT_EQ(lookOf(o).face, "Sentinel") << what;
        }
    }
}

TEST_F(CommonCode, ASecondRunWithTheSameThemeLeavesTheFileAsTheFirstLeftIt)
{
    std::vector<LayoutObject> objects;
    for (const TextCase& c : kTextCases)
        objects.push_back(object(c.kind, c.expr));
    objects.push_back(object(ObjectKind::Rectangle, {}, 6));
    objects.push_back(object(ObjectKind::Line, {}));
    writeLayout("twice", objects);
    makeThemeCurrent("Probe");
    restyle("twice", wallRuleSet());
    // Taken between the two runs. Comparing whole files catches changes that reading back looks
    // and fills could miss, such as a record growing or moving.
    const QByteArray first = fileBytes("twice");
    restyle("twice", wallRuleSet());
    EXPECT_EQ(fileBytes("twice"), first);
}

TEST_F(CommonCode, AnotherThemeRestylesEveryMatchedObjectAndNoOther)
{
    std::vector<LayoutObject> objects;
    for (const TextCase& c : kTextCases)
        objects.push_back(object(c.kind, c.expr));
    objects.push_back(object(ObjectKind::Rectangle, {}, 5));
    writeLayout("ab", objects);
    makeThemeCurrent("Probe");
    restyle("ab", cdCaseRuleSet());
    makeThemeCurrent("Other");
    // The second styling lands on a file that already carries the first theme. Each matched object
    // must show seed 2, so a rule that took effect only on sentinel values would fail here.
    restyle("ab", cdCaseRuleSet());
    const report::Layout out = readBack("ab");
    for (size_t i = 0; i < std::size(kTextCases); ++i) {
        const TextCase& c = kTextCases[i];
        EXPECT_EQ(lookOf(out.objects[i]), expected((c.sets & Cd) ? c.group : None, 2)) << c.expr;
    }
    // The role-5 rectangle was added last, after the text cases, so the loop above doesn't reach
    // it. Its fill is the fourth probe colour, now of the second theme.
    EXPECT_EQ(out.objects.back().fill, probeColour(2, 4));
}

TEST_F(CommonCode, WithoutAThemeRowTheLayoutKeepsItsStoredStyling)
{
    std::vector<LayoutObject> objects;
    // Corner texts are left out because they take their styling from the page row, which is there
    // even without a theme; with them the file would change.
    for (const TextCase& c : kTextCases)
        if (c.group != Corner)
            objects.push_back(object(c.kind, c.expr));
    for (int role : {4, 5, 6, 8, 9})
        objects.push_back(object(ObjectKind::Rectangle, {}, role));
    objects.push_back(object(ObjectKind::Line, {}));
    writeLayout("nothemes", objects);
    const QByteArray before = fileBytes("nothemes");

    tables::Table& themes = calendar::hostTable(session, "csettings");
    themes.last();
    themes.next();  // a theme name that matches no row leaves the table past its end
    ASSERT_TRUE(themes.eof());
    restyle("nothemes", orderRuleSet());
    EXPECT_EQ(fileBytes("nothemes"), before);

    // The second way to have no theme: the table isn't open at all. That must leave the file alone
    // just as a table past its end does.
    session.close("csettings");
    restyle("nothemes", wallRuleSet());
    EXPECT_EQ(fileBytes("nothemes"), before);
}

TEST_F(CommonCode, CornerTextsFollowTheirOwnPageRowNotTheTheme)
{
    // Adds a second page after the fixture's own, so first() and last() below select pages with
    // different corner styling under the same theme.
    addWallPage("Garden", 4, "Other Face", 23);
    writeLayout("corners", {object(ObjectKind::Field, "CWALLIMAGES.WL_ULTXT"),
                            object(ObjectKind::Field, "CWALLIMAGES.WL_CAPTION")});
    tables::Table& pages = calendar::hostTable(session, "cwallimages");
    makeThemeCurrent("Probe");
    pages.first();
    restyle("corners", wallRuleSet());
    EXPECT_EQ(lookOf(readBack("corners").objects[0]), expected(Corner, kSeed));
    pages.last();
    restyle("corners", wallRuleSet());
    const report::Layout out = readBack("corners");
    EXPECT_EQ(lookOf(out.objects[0]), (TextLook{23, "Other Face", 2, QColor(23, 8, 9)}));
    // The caption belongs to the theme, so moving to another page row must not change it.
    EXPECT_EQ(lookOf(out.objects[1]), probeLook(kSeed, Caption));

    // The page row alone still styles the corners when the theme is gone.
    writeLayout("corners", {object(ObjectKind::Field, "CWALLIMAGES.WL_LRTXT"),
                            object(ObjectKind::Field, "SCREEN.sday3")});
    calendar::hostTable(session, "csettings").next();
    calendar::hostTable(session, "csettings").last();
    // Stepping on from the last row leaves no current theme, while the pages table stays on its
    // last row. The corner can thus be styled and the day number, which needs a theme, can't.
    calendar::hostTable(session, "csettings").next();
    restyle("corners", orderRuleSet());
    const report::Layout alone = readBack("corners");
    EXPECT_EQ(lookOf(alone.objects[0]).face, "Other Face");
    EXPECT_EQ(lookOf(alone.objects[1]), sentinelLook());
}

TEST_F(CommonCode, AMissingLayoutFileIsReportedAndNothingIsMade)
{
    makeThemeCurrent("Probe");
    EXPECT_THROW(restyle("nosuchlayout", wallRuleSet()), report::LayoutError);
    // The failed run must not leave an empty or partial layout behind, which a later run would
    // find and take for a real one.
    EXPECT_FALSE(QFileInfo::exists(paths.sourcesDir() + "/nosuchlayout.lay"));
}

}  // namespace
}  // namespace orl::reports::test

namespace orl::reports::test {
namespace {

// applyRules on a layout in memory and restyleLayout on its file must agree, so a change to how
// one of them applies a rule has to hold for the other.
TEST_F(CommonCode, ALayoutInMemoryTakesTheStylingItsFileTakes)
{
    std::vector<LayoutObject> objects;
    // A layout read into memory holds its expressions trimmed, so the cases
    // that tell a leading blank apart have no counterpart there.
    for (const TextCase& c : kTextCases)
        if (!QString::fromLatin1(c.expr).startsWith(u' '))
            objects.push_back(object(c.kind, c.expr));
    for (const int role : {4, 5, 6, 8, 9, 0})
        objects.push_back(object(ObjectKind::Rectangle, QString(), role));
    objects.push_back(object(ObjectKind::Line, QString()));
    for (const RuleSetCase& set : kRuleSets) {
        writeLayout("sample", objects);
        // Read before the file is restyled. Read afterwards, it would already carry the expected
        // styling and the comparison would prove nothing.
        report::Layout inMemory = readBack("sample");
        makeThemeCurrent("Probe");
        restyle("sample", set.rules());
        const report::Layout file = readBack("sample");
        // Takes the theme table first and the page table second. Both still stand on the rows that
        // restyle used, so the two results are comparable.
        applyRules(inMemory, set.rules(),
                   {&calendar::hostTable(session, "csettings"), &calendar::hostTable(session, "cwallimages")});
        ASSERT_EQ(inMemory.objects.size(), file.objects.size());
        for (size_t i = 0; i < file.objects.size(); ++i) {
            const LayoutObject& a = inMemory.objects[i];
            const LayoutObject& b = file.objects[i];
            EXPECT_EQ(lookOf(a), lookOf(b)) << set.name << ": " << b.expr.toStdString();
            EXPECT_EQ(a.fill, b.fill) << set.name << " object " << i;
            EXPECT_DOUBLE_EQ(a.penSize, b.penSize) << set.name << " object " << i;
            EXPECT_EQ(a.offset, b.offset) << set.name << " object " << i;
        }
    }
}

}  // namespace
}  // namespace orl::reports::test
