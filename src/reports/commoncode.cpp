#include "reports/commoncode.h"

#include "platform/report/layoutfile.h"
#include "platform/tables/session.h"

namespace orl::reports {

void commoncode(tables::Session& session, tables::Table& layout, const RuleSet& rules)
{
    applyRules(layout, rules, {session.find(QStringLiteral("csettings")), session.find(QStringLiteral("cwallimages"))});
}

void restyleLayout(tables::Session& session, const QString& sourcesDir, const QString& name, const RuleSet& rules)
{
    report::LayoutRewrite rewrite(session, report::layoutFilePath(sourcesDir, name), QStringLiteral("thereport"));
    commoncode(session, rewrite.table(), rules);
    rewrite.commit();
}

}  // namespace orl::reports
