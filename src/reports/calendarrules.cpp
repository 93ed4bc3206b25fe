#include "reports/commoncode.h"

#include "reports/themefields.h"

namespace orl::reports {

namespace {

using report::ObjectKind;
namespace tf = themefields;

QString screenKey(const char* value) { return kScreenReference + u'.' + QString::fromLatin1(value).toUpper(); }

// "<prefix>1" to "<prefix><last>".
QStringList numbered(const QString& prefix, int last)
{
    QStringList keys;
    for (int n = 1; n <= last; ++n)
        keys << prefix + QString::number(n);
    return keys;
}

Rule fieldRule(QStringList keys, const TextStyleFields& fields)
{
    return TextRule{std::move(keys), ObjectKind::Field, ValueRow::Theme, fields};
}

ShapeRule fillOf(int role, const ColourFields& fill)
{
    ShapeRule rule;
    rule.role = role;
    rule.fill = fill;
    return rule;
}

RuleSet compose(const QString& name, const std::vector<Rule>& captions, bool corner)
{
    RuleSet set{name, calendarrules::dateTexts()};
    for (const Rule& r : calendarrules::shapes())
        set.rules.push_back(r);
    for (const Rule& r : captions)
        set.rules.push_back(r);
    for (const Rule& r : calendarrules::imprintLines())
        set.rules.push_back(r);
    if (corner)
        set.rules.push_back(calendarrules::cornerTexts());
    return set;
}

const QString kWallCaption = QStringLiteral("CWALLIMAGES.WL_CAPTION");
const QString kCdCaption = QStringLiteral("CCDCASEIMAGES.IT_CAPTION");
const QString kAnnualCaption = QStringLiteral("CANNUALIMAGES.IT_CAPTION");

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

    return {
        fieldRule({screenKey("startyear")}, tf::year),
        fieldRule({screenKey("pickedmonth")}, tf::monthName),
        fieldRule({kMonthYearHeading}, tf::monthName),
        fieldRule(numbered(QStringLiteral("MONTHS.MO_NAME"), 12), tf::monthName),
        fieldRule(weekdays, tf::weekdayHeader),
        fieldRule({screenKey("sday")}, tf::dayNumbers),
        TextRule{{QStringLiteral("1")}, ObjectKind::Label, ValueRow::Theme, tf::dayNumbers},
        fieldRule(monthGrids, tf::dayNumbers),
        fieldRule(numbered(QStringLiteral("PHONENUMBERS.SEDIT"), 38), tf::dayTexts),
    };
}

std::vector<Rule> shapes()
{
    ShapeRule headerBar = fillOf(6, tf::headerBarFill);
    headerBar.pen = tf::grid;
    headerBar.penSizeField = tf::gridWidth;

    // Lines always take width 1, whatever the theme's grid width.
    ShapeRule lines;
    lines.kind = ObjectKind::Line;
    lines.pen = tf::grid;
    lines.fill = tf::grid;
    lines.penSize = 1;
    lines.offset = 1;

    return {headerBar, lines, fillOf(4, tf::pageBorder), fillOf(5, tf::datesBackground),
            fillOf(9, tf::pictureBorder), fillOf(8, tf::pictureBorder)};
}

Rule caption(const QString& key) { return fieldRule({key.toUpper()}, tf::caption); }

std::vector<Rule> imprintLines()
{
    return {
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO1TXT")}, tf::companyName),
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO2TXT"), QStringLiteral("CWALLIMAGES.WL_CO3TXT")},
                  tf::companyAddress),
        fieldRule({QStringLiteral("CWALLIMAGES.WL_CO4TXT")}, tf::companyTagline),
    };
}

Rule cornerTexts()
{
    return TextRule{{QStringLiteral("CWALLIMAGES.WL_ULTXT"), QStringLiteral("CWALLIMAGES.WL_URTXT"),
                     QStringLiteral("CWALLIMAGES.WL_LLTXT"), QStringLiteral("CWALLIMAGES.WL_LRTXT")},
                    ObjectKind::Field, ValueRow::Page, tf::wallCornerTexts};
}

}  // namespace calendarrules

const RuleSet& wallRuleSet()
{
    static const RuleSet set = compose(QStringLiteral("wall"), {calendarrules::caption(kWallCaption)}, true);
    return set;
}

// The annual caption too, so an ordered annual calendar prints as its
// preview showed it.
const RuleSet& orderRuleSet()
{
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
