// orlenda_cardpictures <built layouts folder> <root of the program tree>:
// draws the card and poster designers' gallery thumbnails (images\card<n>.gif
// and images\posterlayout<n>.gif, numbered as the galleries name them) from
// the built layouts over a sample card and poster, where a file of that name
// is missing (letter case ignored).

#include "card/productlayouts.h"
#include "seed/pictures.h"
#include "samplepictures/drawnphoto.h"

#include "platform/paths/paths.h"
#include "platform/report/expression.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"
#include "platform/report/units.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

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
    report::ProblemLog problems;
    const report::Page page = report::runLayout(built, values, problems);
    if (!problems.messages().isEmpty())
        throw std::runtime_error(problems.messages().join(u'\n').toStdString());
    // Drawn larger and scaled down, so thin mats and small text stay smooth.
    const double dpi = 3 * kThumbnailHeight * double(report::kUnitsPerInch) / page.size.height();
    return report::renderPage(page, dpi).scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orlenda_cardpictures <built layouts folder> <root of the program tree>\n");
        return 2;
    }
    const QString layouts = QString::fromLocal8Bit(argv[1]);
    const paths::Paths tree(QString::fromLocal8Bit(argv[2]));
    try {
        tree.ensureFolders();
        SampleProduct sample;
        int drawn = 0;
        for (const card::Product* product : {&card::cardProduct(), &card::posterProduct()}) {
            for (const card::ProductLayout& l : product->layouts) {
                const QString name = QFileInfo(QString(l.thumbnail).replace(u'\\', u'/')).fileName();
                if (!paths::findEntryIgnoringCase(tree.imagesDir(), name).isEmpty())
                    continue;
                seed::saveGif(thumbnail(layouts, l.reportLayout, sample), tree.imagesDir() + u'/' + name);
                ++drawn;
            }
        }
        std::printf("orlenda_cardpictures: %d pictures drawn\n", drawn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlenda_cardpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
