// orlenda_cardpictures <built layouts folder> <root of the program tree>:
// draws the card and poster designers' gallery thumbnails (images\card<n>.gif
// and images\posterlayout<n>.gif, numbered as the galleries name them) from
// the built layouts over a sample card and poster, where a file of that name
// is missing (letter case ignored).

#include "card/productlayouts.h"
#include "picturetool/picturetool.h"
#include "seed/pictures.h"
#include "samplepictures/drawnphoto.h"

#include "platform/paths/paths.h"
#include "platform/report/expression.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "platform/report/units.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace orl;

constexpr int kThumbnailHeight = 84;

// A card and a poster with drawn photos in every slot, a title, a message
// and a caption, on a plain ground.
class SampleProduct : public report::TableValues {
public:
    SampleProduct()
    {
        for (int slot = 1; slot <= 8; ++slot) {
            samplepictures::drawnPhoto(QSize(400, 300), slot).save(pictures_.filePath(QStringLiteral("wide%1.jpg").arg(slot)), "JPG", 90);
            samplepictures::drawnPhoto(QSize(300, 400), slot + 10).save(pictures_.filePath(QStringLiteral("tall%1.jpg").arg(slot)), "JPG", 90);
        }
    }

    // Each slot gets the photo of its own shape.
    void setUpright(const std::vector<bool>& upright) { upright_ = upright; }

    Result tableValue(const QString& alias, const QString& field) const override
    {
        const QString table = alias.toLower(), name = field.toLower();
        if (table == QLatin1String("csettings"))
            return {Status::Found, name == QLatin1String("imagem") ? QVariant(QString()) : QVariant(0.0)};
        if (table != QLatin1String("ccard") && table != QLatin1String("pposter"))
            return {Status::NoTable, {}};
        if (name == QLatin1String("headertext"))
            return {Status::Found, table == QLatin1String("ccard") ? QStringLiteral("Happy Birthday!") : QStringLiteral("Summer at the Lake")};
        if (name == QLatin1String("messagetex"))
            return {Status::Found, QStringLiteral("Wishing you a wonderful day full of sunshine and laughter.")};
        if (name.startsWith(QLatin1String("it_img"))) {
            const int n = name.mid(6).toInt();
            const bool tall = n >= 1 && n <= int(upright_.size()) && upright_[n - 1];
            return {Status::Found, QStringLiteral("%1%2.jpg").arg(tall ? "tall" : "wide").arg(n)};
        }
        return {Status::NoField, {}};
    }

    QString pictureFile(const QString& stored) const
    {
        const QFileInfo file(pictures_.filePath(stored));
        return file.exists() ? file.filePath() : QString();
    }

private:
    QTemporaryDir pictures_;
    std::vector<bool> upright_;
};

QImage thumbnail(const QString& layoutsFolder, const QString& layout, SampleProduct& sample)
{
    const report::Layout built = report::readLayout(report::layoutFilePath(layoutsFolder, layout));
    std::vector<bool> upright;
    for (const report::LayoutObject& o : built.objects)
        if (o.kind == int(report::ObjectKind::Picture) && o.code > 0)
            upright.push_back(o.geometry.height() > o.geometry.width());
    sample.setUpright(upright);
    report::RunValues values;
    values.tables = &sample;
    values.pictureFile = [&](const QString& stored) { return sample.pictureFile(stored); };
    const report::Page page = picturetool::runSampleLayout(built, values);
    // Drawn larger and scaled down, so thin mats and small text stay smooth.
    const double dpi = 3 * kThumbnailHeight * double(report::kUnitsPerInch) / page.size.height();
    return report::renderPage(page, dpi).scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation);
}

int drawPictures(const QString& layouts, const paths::Paths& tree, const QString& /*no third argument*/)
{
    SampleProduct sample;
    picturetool::MissingPictures missing(tree);
    for (const card::Product* product : {&card::cardProduct(), &card::posterProduct()}) {
        for (const card::ProductLayout& l : product->layouts) {
            missing.draw(QFileInfo(QString(l.thumbnail).replace(u'\\', u'/')).fileName(), [&](const QString& path) {
                seed::saveGif(thumbnail(layouts, l.reportLayout, sample), path);
            });
        }
    }
    return missing.drawn();
}

}  // namespace

int main(int argc, char** argv)
{
    return picturetool::runPictureTool(argc, argv, "orlenda_cardpictures", nullptr, drawPictures);
}
