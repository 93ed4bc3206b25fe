#include "reports/commoncode.h"

#include "platform/report/layoutfile.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

#include <QFileInfo>

namespace orl::reports {

namespace {

const QString kLayoutAlias = QStringLiteral("thereport");

StylingRows stylingRows(tables::Session& session)
{
    return {session.find(QStringLiteral("csettings")), session.find(QStringLiteral("cwallimages"))};
}

// Whether commoncode would write to the layout file at `path`, read where
// it is and left as the rewrite leaves the set (the layout's alias closed).
// A file that cannot be read says yes: the rewrite tells what is wrong.
bool restylingChanges(tables::Session& session, const QString& path, const RuleSet& rules)
{
    if (!QFileInfo(path).isFile() || session.isOpen(kLayoutAlias))
        return true;
    struct Opened {
        tables::Session& session;
        ~Opened() { session.close(kLayoutAlias); }
    };
    try {
        tables::Table& layout = session.open(path, kLayoutAlias);
        const Opened closing{session};
        return rulesWouldChange(layout, rules, stylingRows(session));
    } catch (const tables::TableError&) {
        return true;
    }
}

}  // namespace

void commoncode(tables::Session& session, tables::Table& layout, const RuleSet& rules)
{
    applyRules(layout, rules, stylingRows(session));
}

void restyleLayout(tables::Session& session, const QString& sourcesDir, const QString& name, const RuleSet& rules)
{
    const QString path = report::layoutFilePath(sourcesDir, name);
    // Most runs find the layout styled as the last one left it (the same
    // theme): it is then kept as it is, without its copy, rewrite and
    // rename, which cost more than the run itself.
    if (!restylingChanges(session, path, rules))
        return;
    report::LayoutRewrite rewrite(session, path, kLayoutAlias);
    commoncode(session, rewrite.table(), rules);
    rewrite.commit();
}

}  // namespace orl::reports
