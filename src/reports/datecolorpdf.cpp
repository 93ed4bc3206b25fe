/*
 * Recolours the day cells of a one-page annual layout according to the calendar's events. A page
 * code is turned into a layout name, the layout file is opened for rewriting, and each row that
 * proves to be a day cell is handed to the calendar's highlight check with its month and cell
 * number placed in the month context. The file takes the new colours only at the commit.
 */
#include "reports/datecolorpdf.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/layout.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/session.h"
#include "reports/commoncode.h"

#include <array>

namespace orl::reports {

namespace {

// March, April, June and July by their long names only: the short grid
// names are not day cells here.
constexpr std::array<const char*, 12> kAnnualGrids{"JAN", "FEB", "MARCH", "APRIL", "MAY", "JUNE",
                                                   "JULY", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Page code and the layout it names.
constexpr std::array<std::pair<const char*, const char*>, 12> kPageCodes{{
    {"1", "annual2"}, {"2", "annual1"}, {"3", "annual4"}, {"4", "annual5"},
    {"5", "annual6"}, {"6", "annual7"}, {"7", "annuala"}, {"8", "annual9"},
    {"9", "annual3"}, {"a", "annual8"}, {"b", "annualb"}, {"c", "annuala"},
}};

}  // namespace

std::optional<QString> annualLayoutOfPageCode(const QString& whichpage)
{
    for (const auto& [code, layout] : kPageCodes)
        if (whichpage == QLatin1String(code))
            return QString::fromLatin1(layout);
    return std::nullopt;
}

std::optional<QString> pageCodeOfAnnualLayout(const QString& layout)
{
    // The first entry wins, so "annuala" gives "7" and never "c".
    for (const auto& [code, name] : kPageCodes)
        if (layout.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(code);
    return std::nullopt;
}

std::optional<DayCell> dayCellOf(int objtype, const QString& expr)
{
    if (objtype != int(report::ObjectKind::Field))
        return std::nullopt;
    const QString upper = expr.toUpper();
    const QString prefix = kScreenReference + u'.';
    if (!upper.startsWith(prefix))
        return std::nullopt;
    // No grid name begins with another, so the order of the tests does not affect the result.
    for (size_t m = 0; m < kAnnualGrids.size(); ++m) {
        const QString grid = prefix + QLatin1String(kAnnualGrids[m]);
        if (!upper.startsWith(grid))
            continue;
        // The character after the name is taken for "[" without a test.
        const QString rest = upper.mid(grid.size());
        // The closing bracket tells one digit from two. For "screen.march[5]" the rest is "[5]"
        // and the cell "5"; for "screen.march[12]" the third character is "2", so two characters
        // are taken and the result is month 3, cell "12".
        const QString cell = rest.mid(2, 1) == u"]" ? rest.mid(1, 1) : rest.mid(1, 2);
        return DayCell{int(m) + 1, cell};
    }
    return std::nullopt;
}

void datecolorpdf(calendar::MonthContext& ctx, const QString& whichpage, const QString& sourcesDir)
{
    const auto name = annualLayoutOfPageCode(whichpage);
    if (!name)
        return;
    tables::Session& session = ctx.tables();
    {
        report::LayoutRewrite rewrite(session, report::layoutFilePath(sourcesDir, *name),
                                      QStringLiteral("TheReport"));
        rewrite.table().forEach([&](tables::Table& row) {
            const auto day = dayCellOf(row.integer(QStringLiteral("objtype")), row.text(QStringLiteral("expr")));
            if (!day)
                return;
            // The highlight check is passed no date of its own, so both values must be set before
            // the call.
            ctx.thisday = day->cell;
            ctx.thismonth = day->month;
            calendar::checkhighlightarray(ctx, row);
        });
        rewrite.commit();
    }
    // Done after the block has ended the rewrite, so that `days` is the table left selected.
    calendar::hostTable(session, QStringLiteral("days"));
    session.select(QStringLiteral("days"));
}

}  // namespace orl::reports
