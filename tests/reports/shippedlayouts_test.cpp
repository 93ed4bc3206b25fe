#include "sampleproject.h"

#include "calendar/routines.h"
#include "platform/report/layoutfile.h"
#include "reports/commoncode.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

// With ORLENDA_KEEP_PAGES set to a folder, every sample page is kept there
// as a PNG to look at.
void keepPage(const QString& pdf)
{
    const QString folder = qEnvironmentVariable("ORLENDA_KEEP_PAGES");
    if (folder.isEmpty() || pdf.isEmpty())
        return;
    QDir().mkpath(folder);
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, folder + u'/' + QFileInfo(pdf).completeBaseName()});
}

struct LayoutRun {
    QString layout;
    int kind;  // 0 wall month (March), 1 annual, 2 CD month (March), 3 back cover, 4 CD back
    const RuleSet* rules;
    const char* pageCode;
};

class ShippedLayouts : public SampleProject {
protected:
    QString runOne(const LayoutRun& r)
    {
        switch (r.kind) {
        case 0: prepareWallMonth(3); break;
        case 1: prepareAnnual(); break;
        case 2: prepareCdMonth(3); break;
        case 3: prepareBackCover(); break;
        case 4: prepareCdMonth(3); calendar::replacethemcd(month); break;
        }
        return writePdf(r.layout, r.rules, r.pageCode);
    }
};

TEST_F(ShippedLayouts, EveryLayoutRunsForTheSampleProjectWithoutAFault)
{
    std::vector<LayoutRun> runs;
    const QStringList names = shippedLayouts();
    for (const QString& name : names) {
        const QString& n = name;
        if (name.startsWith("wall"))
            runs.push_back({n, 0, &wallRuleSet(), ""});
        else if (name == "cdcalendar4")
            runs.push_back({n, 4, nullptr, ""});
        else if (name.startsWith("cdcalendar"))
            runs.push_back({n, 2, &cdCaseRuleSet(), ""});
        else if (name == "annualsmall")
            runs.push_back({n, 3, &annualRuleSet(), ""});
        else if (name.startsWith("annual"))
            runs.push_back({n, 1, &annualRuleSet(), name == "annual2" ? "1" : ""});
        else
            runs.push_back({n, 3, nullptr, ""});
    }
    ASSERT_EQ(runs.size(), 43u);
    for (const LayoutRun& r : runs) {
        const QString pdf = runOne(r);
        EXPECT_FALSE(pdf.isEmpty()) << r.layout.toStdString();
        keepPage(pdf);
    }
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();
}

}  // namespace
}  // namespace orl::reports::test
