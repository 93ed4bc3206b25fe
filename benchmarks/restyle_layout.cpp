// Restyling a shipped wall photo layout from the theme before its page is
// run, as every preview and PDF of a page does: again with the theme the
// file already carries (the usual case), and with the two themes in turn.
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "reports/commoncode.h"
#include "shippedtree.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orl;

void restyleWallLayout(benchmark::State& state, bool themeChanges)
{
    const benchmarks::ShippedTree tree({"wallcalendar1.*"});
    tables::Session session(tree.paths->searchPath());
    tables::Table& themes = session.open("csettings");
    themes.first();
    const reports::RuleSet& rules = reports::wallRuleSet();
    reports::restyleLayout(session, tree.paths->sourcesDir(), "wallcalendar1", rules);
    bool second = false;
    for (auto _ : state) {
        if (themeChanges) {
            second = !second;
            second ? themes.next() : themes.first();
        }
        reports::restyleLayout(session, tree.paths->sourcesDir(), "wallcalendar1", rules);
    }
}

}  // namespace

BENCHMARK_CAPTURE(restyleWallLayout, same_theme, false)
    ->Name("reports/restyle_wall_layout_same_theme")->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(restyleWallLayout, other_theme, true)
    ->Name("reports/restyle_wall_layout_other_theme")->Unit(benchmark::kMillisecond)->Iterations(50);
