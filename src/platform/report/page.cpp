#include "platform/report/page.h"

#include "platform/report/items.h"
#include "platform/report/layout.h"
#include "platform/report/problems.h"

#include <QPainter>

namespace orl::report {

Page runLayout(const Layout& layout, const RunValues& values, ProblemLog& problems)
{
    ItemSources sources;
    sources.evaluate = [&](const LayoutObject& object) -> std::optional<QString> {
        const Evaluation result =
            Expression::parse(object.expr).evaluate(values.tables, values.screen);
        if (!result.ok()) {
            problems.report(layout.name, object.row,
                            QStringLiteral("%1 (in \"%2\")").arg(result.error, object.expr));
            return std::nullopt;
        }
        return displayText(result.value);
    };
    sources.pictureFile = [&](const QString& stored) {
        return values.pictureFile ? values.pictureFile(stored) : QString();
    };

    Page page;
    page.layoutName = layout.name;
    page.size = layout.pageSize;
    for (const LayoutObject& object : layout.objects) {
        if (auto item = makeItem(object, sources))
            page.items.push_back(std::move(item));
    }
    return page;
}

void paintPage(const Page& page, QPainter& painter, const UnitScale& scale, PictureDrawer& pictures)
{
    const PaintContext context{scale, pictures};
    for (const auto& item : page.items)
        item->paint(painter, context);
}

}  // namespace orl::report
