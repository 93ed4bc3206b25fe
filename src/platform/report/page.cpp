#include "platform/report/page.h"

#include "platform/imaging/jpegintegrity.h"
#include "platform/report/items.h"
#include "platform/report/layout.h"
#include "platform/report/problems.h"

#include "platform/report/picturedrawer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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
        const QString file = values.pictureFile ? values.pictureFile(stored) : QString();
        // A damaged photo would print grey where its data ends: its slot
        // stays empty and the user is told which file it was.
        if (const auto damage = file.isEmpty() ? std::nullopt : imaging::jpegDamage(file)) {
            problems.reportDamagedPicture(file, *damage);
            return QString();
        }
        return file;
    };

    Page page;
    page.layoutName = layout.name;
    page.size = layout.pageSize;
    page.bleed = layout.bleed;
    for (const LayoutObject& object : layout.objects) {
        if (!object.showIf.isEmpty()) {
            LayoutObject condition = object;
            condition.expr = object.showIf;
            const auto shown = sources.evaluate(condition);
            if (!shown || shown->trimmed().isEmpty())
                continue;
        }
        if (auto item = makeItem(object, sources))
            page.items.push_back(std::move(item));
    }
    return page;
}

void paintPage(const Page& page, QPainter& painter, const UnitScale& scale, PictureDrawer& pictures)
{
    std::map<QString, double> groupSizes;
    PaintContext context{scale, pictures, nullptr};
    for (const auto& item : page.items) {
        const auto* text = dynamic_cast<const TextItem*>(item.get());
        if (!text || text->object().fitGroup.isEmpty())
            continue;
        const double size = text->fittedSize(painter, context);
        auto [entry, added] = groupSizes.emplace(text->object().fitGroup, size);
        if (!added)
            entry->second = std::min(entry->second, size);
    }
    context.groupSizes = &groupSizes;
    for (const auto& item : page.items)
        item->paint(painter, context);
}

}  // namespace orl::report

namespace orl::report {

QImage renderPage(const Page& page, double dotsPerInch)
{
    const QSizeF pixels = UnitScale(dotsPerInch).toDevice(page.size);
    QImage image(std::max(1, int(std::lround(pixels.width()))), std::max(1, int(std::lround(pixels.height()))),
                 QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RasterPictureDrawer pictures;
    paintPage(page, painter, UnitScale(dotsPerInch), pictures);
    return image;
}

}  // namespace orl::report
