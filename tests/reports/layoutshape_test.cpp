// What the screens and the styling need of the shipped calendar layouts,
// read from their geometry sources.

#include "platform/report/layoutsource.h"
#include "reports/commoncode.h"
#include "reports/datecolorpdf.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace orl::reports {
namespace {

using report::LayoutDescription;
using report::ObjectKind;
using report::Orientation;
using report::SourceObject;

// Reads a layout's geometry source from the source tree by its bare name, so the tests need no
// built layout files. Each call reads the source anew.
LayoutDescription shipped(const QString& name)
{
    return report::readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts/" + name + ".layout");
}

std::vector<const SourceObject*> withKind(const LayoutDescription& d, ObjectKind kind)
{
    std::vector<const SourceObject*> found;
    for (const SourceObject& o : d.objects)
        if (o.object.kind == int(kind))
            found.push_back(&o);
    return found;
}

// Collects the expressions that fit the pattern as a whole, in the order of the layout's objects
// and in their stored spelling. Duplicates stay in, so comparing the result with a list checks
// number, order and letter case at once, although the match itself ignores case.
QStringList expressions(const LayoutDescription& d, const QString& pattern)
{
    // The group makes both anchors hold for the entire pattern; without it "A|B" would mean
    // "starts with A, or ends with B".
    const QRegularExpression re(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const SourceObject& o : d.objects)
        if (re.match(o.object.expr).hasMatch())
            found << o.object.expr;
    return found;
}

// Shared by the paper size test and the rule set test, so a wall layout added here is checked by
// both.
const QStringList kWallLayouts{"wallcalendar1", "wallcalendar2", "wallcalendar3", "wallcalendar4",
                               "wallcalendar5", "wallcalendar6", "wallcalendar7", "wallcalendar8",
                               "wallcalendar9", "wallcalendar10", "wallcalendar11"};

// Gathers the expected size of each layout by name first, then reads every layout once and checks
// its page and the place of its objects. A new layout has to be entered in one of the three groups
// to be covered.
TEST(ShippedLayoutShapes, PagesHaveTheirProductsPaperSize)
{
    const QSize wall(112900, 87900), cd(47870, 55370), annual(110000, 170000);
    std::map<QString, QSize> sizes;
    for (const QString& n : kWallLayouts)
        sizes[n] = wall;
    // annualsmall belongs here despite its name: it is a year page on the wall calendar's paper,
    // not on the 110000 by 170000 page of the other annual layouts.
    for (const char* n : {"walldates1", "walldates2", "walldates3", "annualsmall", "phonedirectory",
                          "backcovertext", "backcover3column"})
        sizes[n] = wall;
    for (const char* n : {"cdcalendar", "cdcalendar1", "cdcalendar2", "cdcalendar3", "cdcalendar4", "cdcalendar5",
                          "cdcalendar6", "cdcalendarpdf", "cdcalendarpdf1", "cdcalendarpdf2", "cdcalendarpdf3",
                          "cdcalendarpdf5", "cdcalendarpdf6"})
        sizes[n] = cd;
    for (const char* n : {"annual1", "annual2", "annual3", "annual4", "annual5", "annual6", "annual7", "annual8",
                          "annual9", "annual10", "annuala", "annualb"})
        sizes[n] = annual;
    for (const auto& [name, size] : sizes) {
        const LayoutDescription d = shipped(name);
        EXPECT_EQ(d.pageSize, size) << name.toStdString();
        // QRect counts its last unit as inside, so a page 47870 wide runs from 0 to 47869. The
        // rectangle widened by one below lets an object end at 47870, but not at 47871.
        const QRect page(QPoint(0, 0), d.pageSize);
        for (const SourceObject& o : d.objects)
            EXPECT_TRUE(page.adjusted(0, 0, 1, 1).contains(o.object.geometry))
                << name.toStdString() << ": " << o.object.expr.toStdString();
    }
}

// Slot counts and upright slots by layout code, as the designers offer them.
struct PhotoCase {
    // One row of expectations: the slots are numbered from 1 to count, and upright holds the
    // numbers of those in portrait. An empty set means that all of them are landscape.
    const char* layout;
    const char* field;  // the slots' expression without the number
    int count;
    std::set<int> upright;
};

// Checks each slot's number, expression, orientation and box against the table. The cd layouts
// come in pairs, a screen layout and its pdf twin with the same expectations, so a change to one
// row usually needs the same change in its twin.
TEST(ShippedLayoutShapes, PhotoSlotsMatchTheDesignersLayoutOfTheSameCode)
{
    const PhotoCase cases[] = {
        {"wallcalendar1", "CWALLIMAGES.WL_IMG", 1, {}},     {"wallcalendar7", "CWALLIMAGES.WL_IMG", 1, {}},
        {"wallcalendar11", "CWALLIMAGES.WL_IMG", 3, {1}},   {"wallcalendar4", "CWALLIMAGES.WL_IMG", 4, {4}},
        {"wallcalendar2", "CWALLIMAGES.WL_IMG", 4, {}},     {"wallcalendar10", "CWALLIMAGES.WL_IMG", 2, {}},
        {"wallcalendar3", "CWALLIMAGES.WL_IMG", 9, {}},     {"wallcalendar8", "CWALLIMAGES.WL_IMG", 1, {1}},
        {"wallcalendar9", "CWALLIMAGES.WL_IMG", 2, {1, 2}}, {"wallcalendar5", "CWALLIMAGES.WL_IMG", 9, {}},
        {"wallcalendar6", "CWALLIMAGES.WL_IMG", 1, {}},
        {"annual1", "CANNUALIMAGES.IT_IMG", 1, {}},  {"annual2", "CANNUALIMAGES.IT_IMG", 1, {}},
        {"annual3", "CANNUALIMAGES.IT_IMG", 3, {1}}, {"annual4", "CANNUALIMAGES.IT_IMG", 4, {1}},
        {"annual5", "CANNUALIMAGES.IT_IMG", 4, {}},  {"annual6", "CANNUALIMAGES.IT_IMG", 2, {}},
        {"annual7", "CANNUALIMAGES.IT_IMG", 9, {}},  {"annual8", "CANNUALIMAGES.IT_IMG", 1, {1}},
        {"annual9", "CANNUALIMAGES.IT_IMG", 2, {1, 2}}, {"annual10", "CANNUALIMAGES.IT_IMG", 9, {}},
        {"annuala", "CANNUALIMAGES.IT_IMG", 0, {}},  {"annualb", "CANNUALIMAGES.IT_IMG", 1, {}},
        {"cdcalendar", "CCDCASEIMAGES.IT_IMG", 1, {}},     {"cdcalendarpdf", "CCDCASEIMAGES.IT_IMG", 1, {}},
        {"cdcalendar1", "CCDCASEIMAGES.IT_IMG", 2, {1, 2}}, {"cdcalendarpdf1", "CCDCASEIMAGES.IT_IMG", 2, {1, 2}},
        {"cdcalendar2", "CCDCASEIMAGES.IT_IMG", 3, {1}},   {"cdcalendarpdf2", "CCDCASEIMAGES.IT_IMG", 3, {1}},
        {"cdcalendar3", "CCDCASEIMAGES.IT_IMG", 3, {1}},   {"cdcalendarpdf3", "CCDCASEIMAGES.IT_IMG", 3, {1}},
        {"cdcalendar5", "CCDCASEIMAGES.IT_IMG", 1, {1}},   {"cdcalendarpdf5", "CCDCASEIMAGES.IT_IMG", 1, {1}},
        {"cdcalendar6", "CCDCASEIMAGES.IT_IMG", 1, {1}},   {"cdcalendarpdf6", "CCDCASEIMAGES.IT_IMG", 1, {1}},
        {"annualsmall", "CWALLIMAGES.WL_IMG", 1, {}},
    };
    for (const PhotoCase& c : cases) {
        const LayoutDescription d = shipped(c.layout);
        const auto pictures = d.pictureSlots();
        // Must hold before the loop indexes pictures by slot number. A failure ends the whole
        // test, so the layouts further down the table are then not looked at. With a count of 0,
        // as for annuala, the loop does nothing.
        ASSERT_EQ(int(pictures.size()), c.count) << c.layout;
        for (int n = 1; n <= c.count; ++n) {
            const SourceObject& slot = *pictures[n - 1];
            // Slot n has to stand at index n - 1, so the list must come in slot order without
            // gaps.
            EXPECT_EQ(slot.slot, n) << c.layout;
            EXPECT_EQ(slot.object.expr, QString("%1%2").arg(c.field).arg(n)) << c.layout;
            // Orientation and box are tested against the same flag: the first is what the source
            // declares, the second is what the geometry really gives.
            const bool upright = c.upright.count(n) > 0;
            EXPECT_EQ(slot.orientation, upright ? Orientation::Portrait : Orientation::Landscape) << c.layout << n;
            // The box has the slot's shape, so the picture dialog's crop fills it.
            const QSize box = slot.object.geometry.size();
            // The comparison is strict, so a square box would count as landscape.
            EXPECT_EQ(box.height() > box.width(), upright) << c.layout << " slot " << n;
            // Compares with the earlier slots only, so each pair is tested once: nine slots give
            // 36 pairs. Boxes that merely adjoin do not intersect.
            for (int m = 1; m < n; ++m)
                EXPECT_FALSE(pictures[m - 1]->object.geometry.intersects(slot.object.geometry))
                    << c.layout << " slots " << m << " and " << n;
        }
    }
}

// Builds the full list of expected expressions for the 38 cells and compares it with what the
// layout holds. As the lists are compared in order, the objects must also stand in the source in
// cell order.
TEST(ShippedLayoutShapes, DatesPagesPrintEveryCellOfTheMonthAndTheMonthsAround)
{
    for (const char* name : {"walldates1", "walldates2", "walldates3"}) {
        const LayoutDescription d = shipped(name);
        QStringList days, texts, pictures, before, after;
        for (int n = 1; n <= 38; ++n) {
            days << QString("SCREEN.sday%1").arg(n);
            texts << QString("PHONENUMBERS.SEDIT%1").arg(n);
            // There are 38 cells but 37 pictures: a month of 31 days that starts in the seventh
            // column ends in cell 6 + 31 = 37, so no day reaches the last cell.
            if (n <= 37)
                pictures << QString("SCREEN.dimg%1").arg(n);
            // Turns the running number into a week and a weekday, both from 1: n = 7 gives w1s7, n
            // = 8 gives w2s1 and n = 38 gives w6s3, where the small months stop.
            before << QString("SCREEN.pmw%1s%2").arg((n - 1) / 7 + 1).arg((n - 1) % 7 + 1);
            after << QString("SCREEN.nmw%1s%2").arg((n - 1) / 7 + 1).arg((n - 1) % 7 + 1);
        }
        EXPECT_EQ(expressions(d, "SCREEN\\.sday\\d+"), days) << name;
        EXPECT_EQ(expressions(d, "PHONENUMBERS\\.SEDIT\\d+"), texts) << name;
        EXPECT_EQ(expressions(d, "SCREEN\\.dimg\\d+"), pictures) << name;
        EXPECT_EQ(expressions(d, "SCREEN\\.pmw\\ds\\d"), before) << name;
        EXPECT_EQ(expressions(d, "SCREEN\\.nmw\\ds\\d"), after) << name;
        EXPECT_EQ(expressions(d, "SCREEN\\.(sprevmonth|snextmonth)").size(), 2) << name;
        // The trailing letters are optional, so a heading may use the short or the long weekday
        // field, as long as there are seven in all.
        EXPECT_EQ(expressions(d, "DAYS\\.(SUN|MON|TUE|WED|THU|FRI|SAT)[A-Z]*").size(), 7) << name;
        EXPECT_EQ(expressions(d, "CWALLIMAGES\\.WL_CO[1-4]TXT").size(), 4) << name;
        // The imprint picture: the logo beside line 1, or the wide picture alone.
        EXPECT_EQ(expressions(d, "IFBLANK\\(CWALLIMAGES\\.WL_CO1TXT, .*CWALLIMAGES\\.WL_COIMG.*\\)").size(), 2) << name;
        // A cell's day number and its texts do not cover each other.
        for (int n = 1; n <= 38; ++n) {
            // Both stay null when the layout has no such object, hence the assertion before their
            // geometry is read. They point into d, which outlives them.
            const SourceObject* day = nullptr;
            const SourceObject* text = nullptr;
            for (const SourceObject& o : d.objects) {
                if (o.object.expr == days[n - 1]) day = &o;
                if (o.object.expr == texts[n - 1]) text = &o;
            }
            ASSERT_TRUE(day && text);
            EXPECT_FALSE(day->object.geometry.intersects(text->object.geometry)) << name << " cell " << n;
        }
    }
    // walldates3 alone is checked for the four name fields, which it repeats six times, 24 objects
    // in all.
    EXPECT_EQ(expressions(shipped("walldates3"), "DAYS\\.NAME[1-4]").size(), 6 * 4);
}

// Uses dayCellOf, so a cell counts here only if its expression has the form that the date
// colouring recognises. A grid with "SCREEN.mar[5]" in place of "SCREEN.march[5]" would fail as a
// month with no cells.
TEST(ShippedLayoutShapes, YearPagesHoldTwelveMonthsOfDayCells)
{
    for (const char* name : {"annual1", "annual2", "annual3", "annual4", "annual5", "annual6", "annual7", "annual8",
                             "annual9", "annual10", "annuala", "annualb", "annualsmall"}) {
        const LayoutDescription d = shipped(name);
        std::map<int, std::set<int>> cells;
        for (const SourceObject& o : d.objects)
            if (const auto cell = dayCellOf(o.object.kind, o.object.expr))
                cells[cell->month].insert(cell->cell.toInt());
        // Months without a cell never enter the map, so its size tells how many months were found.
        ASSERT_EQ(cells.size(), 12u) << name;
        for (const auto& [m, numbers] : cells) {
            // A set holds each number once, so 38 different numbers with 1 as the lowest and 38 as
            // the highest can only be 1 to 38 without a gap.
            EXPECT_EQ(numbers.size(), 38u) << name << " month " << m;
            EXPECT_EQ(*numbers.begin(), 1) << name;
            EXPECT_EQ(*numbers.rbegin(), 38) << name;
        }
        QStringList names;
        for (int m = 1; m <= 12; ++m)
            names << QString("MONTHS.MO_NAME%1").arg(m);
        EXPECT_EQ(expressions(d, "MONTHS\\.MO_NAME\\d+"), names) << name;
        EXPECT_EQ(expressions(d, "SCREEN\\.startyear").size(), 1) << name;
    }
}

// Covers the cards, their pdf twins and the back in turn. cdcalendar4 is the back, so it is
// missing from the list of cards and has no twin in the comparison.
TEST(ShippedLayoutShapes, CdCardsPrintTheMonthAndTheBackListsIt)
{
    for (const char* name : {"cdcalendar", "cdcalendar1", "cdcalendar2", "cdcalendar3", "cdcalendar5", "cdcalendar6",
                             "cdcalendarpdf", "cdcalendarpdf1", "cdcalendarpdf2", "cdcalendarpdf3", "cdcalendarpdf5",
                             "cdcalendarpdf6"}) {
        const LayoutDescription d = shipped(name);
        EXPECT_EQ(expressions(d, "SCREEN\\.sday\\d+").size(), 38) << name;
        EXPECT_EQ(expressions(d, "PHONENUMBERS\\.SEDIT\\d+").size(), 38) << name;
        EXPECT_EQ(expressions(d, "CCDCASEIMAGES\\.IT_CAPTION").size(), 1) << name;
        EXPECT_EQ(expressions(d, "DAYS\\.(SUN|MON|TUE|WED|THU|FRI|SAT)").size(), 7) << name;
        // An assertion, because the next line reads through the pointer.
        ASSERT_NE(d.named("heading"), nullptr) << name;
        // Only the layout's side is put in upper case, so kMonthYearHeading has to be written in
        // upper case itself.
        EXPECT_EQ(d.named("heading")->object.expr.toUpper(), kMonthYearHeading);
    }
    // The twins print alike.
    for (const char* n : {"", "1", "2", "3", "5", "6"}) {
        // The suffix pairs the twins: "" gives cdcalendar and cdcalendarpdf, "2" gives cdcalendar2
        // and cdcalendarpdf2.
        const LayoutDescription screen = shipped(QString("cdcalendar%1").arg(n));
        const LayoutDescription pdf = shipped(QString("cdcalendarpdf%1").arg(n));
        // Objects are paired by index, so the numbers must agree first. The loop then compares
        // places and sizes, not expressions.
        ASSERT_EQ(screen.objects.size(), pdf.objects.size());
        for (size_t i = 0; i < screen.objects.size(); ++i)
            EXPECT_EQ(screen.objects[i].object.geometry, pdf.objects[i].object.geometry);
    }
    // The back prints every field of the list, each once and in order.
    QStringList list;
    for (int n = 1; n <= 38; ++n)
        list << QString("PHONENUMBERS.SEDIT%1").arg(n);
    QStringList printed;
    const QRegularExpression field(QStringLiteral("PHONENUMBERS\\.SEDIT\\d+"), QRegularExpression::CaseInsensitiveOption);
    // One object of the back may hold several fields, so every match inside an expression is
    // taken, not the expression as a whole. The digits are matched greedily: SEDIT12 is never read
    // as SEDIT1. The loop may run over the temporary description because binding to its member
    // keeps the whole of it alive.
    for (const SourceObject& o : shipped("cdcalendar4").objects)
        for (const QRegularExpressionMatch& m : field.globalMatch(o.object.expr))
            printed << m.captured(0).toUpper();
    EXPECT_EQ(printed, list);
}

// Each field must appear as the whole expression of exactly one object. NEIGHBOR therefore does
// not count NEIGHBOR2 as well, and a field printed twice fails just as a missing one does.
TEST(ShippedLayoutShapes, BackCoversPrintEveryTextOfTheirDesign)
{
    QStringList directory{"MOMWORK", "MOMCELL", "DADWORK", "DADCELL", "EMERGENCY", "DOCTOR", "DENTIST", "VET",
                          "SCHOOL", "NEIGHBOR", "NEIGHBOR2", "BABYSITTER", "BABYSITTE2", "DAYCARE", "CHURCH",
                          "MOVIE", "LIBRARY", "MECHANIC", "HVAC", "BARBER", "HAIR", "NOTES"};
    for (int n = 1; n <= 10; ++n)
        directory << QString("DFRIEND%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        directory << QString("REST%1").arg(n);
    for (int n = 1; n <= 8; ++n)
        directory << QString("ADDRESS%1").arg(n);
    const std::pair<const char*, QStringList> designs[] = {
        {"phonedirectory", directory},
        {"backcovertext", {"HEADER1", "COLUMN0"}},
    };
    for (const auto& [name, fields] : designs) {
        const LayoutDescription d = shipped(name);
        for (const QString& field : fields)
            EXPECT_EQ(expressions(d, "DAYS\\." + field).size(), 1) << name << ": " << field.toStdString();
    }
    // The three columns print each as its heading line and the text below it.
    for (const char* column : {"COLUMN1", "COLUMN2", "COLUMN3"})
        EXPECT_EQ(expressions(shipped("backcover3column"), QString("(HEADLINE|BODYTEXT)\\(DAYS\\.%1\\)").arg(column)).size(), 2)
            << column;
}

// The objects a layout keeps as its file holds them, on purpose.
bool keptAsStored(const QString& expr)
{
    // Compiled once and, unlike the patterns given to expressions(), sensitive to case. The
    // anchors keep the short weekday fields apart from the longer ones: "DAYS.T" is kept as
    // stored, "DAYS.TUE" is not.
    static const QRegularExpression kept(QStringLiteral(
        "^(SCREEN\\.(pmw|nmw)\\ds\\d|SCREEN\\.(sprevmonth|snextmonth)|DAYS\\.(SU|M|T|W|TH|F|S|NAME[1-4])"
        "|CANNUALIMAGES\\.IT_CO[1-4]TXT|IFBLANK\\(CANNUALIMAGES\\.IT_CO1TXT, \"\", CANNUALIMAGES\\.IT_CO[2-4]TXT\\))$"));
    return kept.match(expr).hasMatch();
}

// Pairs each layout with the rule set that restyles it and tries every rule on every object. The
// back covers, the phone directory and cdcalendar4 are not in the lists. A new text in a listed
// layout needs either a rule that matches it or an entry in keptAsStored.
TEST(ShippedLayoutShapes, EveryTextOfARestyledLayoutIsReachedByItsRuleSet)
{
    std::vector<std::pair<QString, const RuleSet*>> layouts;
    for (const QString& n : kWallLayouts)
        layouts.emplace_back(n, &wallRuleSet());
    for (const char* n : {"walldates1", "walldates2", "walldates3"})
        layouts.emplace_back(n, &wallRuleSet());
    for (const char* n : {"cdcalendar", "cdcalendar1", "cdcalendar2", "cdcalendar3", "cdcalendar5", "cdcalendar6",
                          "cdcalendarpdf", "cdcalendarpdf1", "cdcalendarpdf2", "cdcalendarpdf3", "cdcalendarpdf5",
                          "cdcalendarpdf6"})
        layouts.emplace_back(n, &cdCaseRuleSet());
    for (const char* n : {"annual1", "annual2", "annual3", "annual4", "annual5", "annual6", "annual7", "annual8",
                          "annual9", "annual10", "annuala", "annualb", "annualsmall"})
        layouts.emplace_back(n, &annualRuleSet());
    for (const auto& [name, rules] : layouts) {
        const LayoutDescription d = shipped(name);
        int roles = 0;
        for (const SourceObject& o : d.objects) {
            const int kind = o.object.kind;
            bool reached = false;
            // One matching rule is enough; which one it is, or whether several match, makes no
            // difference here.
            for (const Rule& rule : rules->rules)
                reached = reached || matches(rule, kind, o.object.code, o.object.expr);
            // Unequal means exactly one of the two holds. A field that no rule reaches and that is
            // not on the kept list fails, and so does a kept field that some rule reaches.
            if (kind == int(ObjectKind::Field))
                EXPECT_NE(reached, keptAsStored(o.object.expr)) << name.toStdString() << ": " << o.object.expr.toStdString();
            if (kind == int(ObjectKind::Line))
                EXPECT_TRUE(reached);
            // Rectangles may go unmatched, so they are only counted; fields and lines are held to
            // a strict test.
            if (kind == int(ObjectKind::Rectangle) && reached)
                ++roles;
        }
        // The page border at least follows the theme.
        EXPECT_GE(roles, 1) << name.toStdString();
    }
}

}  // namespace
}  // namespace orl::reports
