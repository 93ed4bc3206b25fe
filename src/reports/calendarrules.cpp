/*
 * Assembles the ordered style rules that give calendar layouts the fonts, colours and line widths
 * of the current theme row. Small block functions return the rules for one group of objects,
 * compose joins them in a fixed order, and the accessors at the end keep one finished set for each
 * kind of screen. The sets hold column names rather than theme values, so a change of theme needs
 * no rebuilding. Keys must be in capitals, because they are compared with the upper-cased start of
 * an expression.
 */
#include "reports/commoncode.h"

#include "themes/themefields.h"

namespace orl::reports {

namespace {

using report::ObjectKind;
namespace tf = themes;

QString screenKey(const char* value) { return kScreenReference + u'.' + QString::fromLatin1(value).toUpper(); }

// "<prefix>1" to "<prefix><last>".
QStringList numbered(const QString& prefix, int last)
{
    QStringList keys;
    // Keys match by prefix, so `last` is no strict limit: with 12, the key ending in 1 also takes
    // names ending in 10 or 13.
    for (int n = 1; n <= last; ++n)
        keys << prefix + QString::number(n);
    return keys;
}

Rule fieldRule(QStringList keys, const TextStyleFields& fields)
{
    return TextRule{std::move(keys), ObjectKind::Field, ValueRow::Theme, fields};
}

// Sets the fill alone; pen and width stay unset, so the outline stored in the layout survives. The
// role limits the rule to rectangles whose object code equals it.
ShapeRule fillOf(int role, const ColourFields& fill)
{
    ShapeRule rule;
    rule.role = role;
    rule.fill = fill;
    return rule;
}

// Every matching rule is applied in list order, so where two match one object the later one wins.
RuleSet compose(const QString& name, const std::vector<Rule>& captions, bool corner)
{
    RuleSet set{name, calendarrules::dateTexts()};
    for (const Rule& r : calendarrules::shapes())
        set.rules.push_back(r);
    for (const Rule& r : captions)
        set.rules.push_back(r);
    for (const Rule& r : calendarrules::imprintLines())
        set.rules.push_back(r);
    // Without this rule the corner texts keep the styling stored in the layout.
    if (corner)
        set.rules.push_back(calendarrules::cornerTexts());
    return set;
}

const QString kWallCaption = QStringLiteral("CWALLIMAGES.WL_CAPTION");
const QString kCdCaption = QStringLiteral("CCDCASEIMAGES.IT_CAPTION");
const QString kAnnualCaption = QStringLiteral("CANNUALIMAGES.IT_CAPTION");

// `cwallimages`: the font and colour of the page's four corner texts.
constexpr TextStyleFields kWallCornerTexts{"wl_fsize", "wl_fname", "wl_ftype", {"wl_r", "wl_g", "wl_b"}};

}  // namespace

namespace calendarrules {

std::vector<Rule> dateTexts()
{
    QStringList monthGrids;
    for (const char* grid : {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"})
        monthGrids << screenKey(grid);  // "mar" also covers the annual layouts' "march"
    QStringList weekdays;
    for (const char* day : {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"})
        weekdays << QStringLiteral("DAYS.") + QLatin1String(day);

    // The month-and-year heading needs its own key: its expression begins with TRIM(, so the
    // SCREEN.PICKEDMONTH key cannot match it. The year inside it takes the month style too.
    return {
        fieldRule({screenKey("startyear")}, tf::text::year),
        fieldRule({screenKey("pickedmonth")}, tf::text::month),
        fieldRule({kMonthYearHeading}, tf::text::month),
        fieldRule(numbered(QStringLiteral("MONTHS.MO_NAME"), 12), tf::text::month),
        fieldRule(weekdays, tf::text::weekday),
        fieldRule({screenKey("sday")}, tf::text::dayNumbers),
        TextRule{{QStringLiteral("1")}, ObjectKind::Label, ValueRow::Theme, tf::text::dayNumbers},
        fieldRule(monthGrids, tf::text::dayNumbers),
        fieldRule(numbered(QStringLiteral("PHONENUMBERS.SEDIT"), 38), tf::text::dayTexts),
    };
}

std::vector<Rule> shapes()
{
    ShapeRule headerBar = fillOf(6, tf::shape::weekdayRectangle);
    headerBar.pen = tf::shape::grid;
    headerBar.penSizeField = tf::kGridWidth;

    // Lines always take width 1, whatever the theme's grid width.
    ShapeRule lines;
    // Roles are tested for rectangles only, so this rule takes every line in the layout.
    lines.kind = ObjectKind::Line;
    lines.pen = tf::shape::grid;
    lines.fill = tf::shape::grid;
    lines.penSize = 1;
    lines.offset = 1;

    // The roles all differ, so a rectangle takes at most one of these rules and their order does
    // not matter.
    return {headerBar, lines, fillOf(4, tf::shape::background), fillOf(5, tf::shape::datesRectangle),
            fillOf(9, tf::shape::pictureBorder), fillOf(8, tf::shape::pictureBorder)};
}

Rule caption(const QString& key) { return fieldRule({key.toUpper()}, tf::text::caption); }

std::vector<Rule> imprintLines()
{
    return {
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO1TXT")}, tf::text::imprintLine1),
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO2TXT"), QStringLiteral("CWALLIMAGES.WL_CO3TXT")},
                  tf::text::imprintLines23),
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO4TXT")}, tf::text::imprintLine4),
    };
}

Rule cornerTexts()
{
    // Read from the page row, so these texts are styled even without a current theme row.
    return TextRule{{QStringLiteral("CWALLIMAGES.WL_ULTXT"), QStringLiteral("CWALLIMAGES.WL_URTXT"),
                     QStringLiteral("CWALLIMAGES.WL_LLTXT"), QStringLiteral("CWALLIMAGES.WL_LRTXT")},
                    ObjectKind::Field, ValueRow::Page, kWallCornerTexts};
}

}  // namespace calendarrules

const RuleSet& wallRuleSet()
{
    // Built on the first call and then kept, so the returned reference stays valid for later runs.
    static const RuleSet set = compose(QStringLiteral("wall"), {calendarrules::caption(kWallCaption)}, true);
    return set;
}

// The annual caption too, so an ordered annual calendar prints as its
// preview showed it.
const RuleSet& orderRuleSet()
{
    // The caption keys name different tables, so no field matches two of them.
    static const RuleSet set = compose(QStringLiteral("order"),
                                       {calendarrules::caption(kWallCaption), calendarrules::caption(kCdCaption),
                                        calendarrules::caption(kAnnualCaption)},
                                       true);
    return set;
}

const RuleSet& cdCaseRuleSet()
{
    static const RuleSet set = compose(QStringLiteral("cdcase"), {calendarrules::caption(kCdCaption)}, false);
    return set;
}

const RuleSet& annualRuleSet()
{
    static const RuleSet set = compose(QStringLiteral("annual"), {calendarrules::caption(kAnnualCaption)}, false);
    return set;
}

}  // namespace orl::reports
