// orlenda_calendarpictures <built layouts folder> <root of the program tree>:
// draws the calendar preview screens' pictures and the theme editors' help
// badge into sources/images where a file of that name is missing (letter
// case ignored); a picture the user has replaced is never overwritten.

#include "icons.h"
#include "samplemonth.h"

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

using namespace orl;

constexpr int kSampleYear = 2026;
constexpr int kSampleWidth = 480;  // pixels across a page sample
// The dates-page samples are looked at whole in "Wall Bottom Templates".
constexpr int kDatesSampleWidth = 720;

// A built layout run over the sample month, as a picture `width` wide.
QImage pageSample(const QString& layoutsFolder, const QString& layout, int width)
{
    const calendarpictures::SampleMonth sample(kSampleYear);
    report::RunValues values;
    values.tables = &sample;
    values.screen = &sample;
    values.pictureFile = [&](const QString& stored) { return sample.pictureFile(stored); };
    report::ProblemLog problems;
    const report::Layout built = report::readLayout(report::layoutFilePath(layoutsFolder, layout));
    const report::Page page = report::runLayout(built, values, problems);
    if (!problems.messages().isEmpty())
        throw std::runtime_error(problems.messages().join(u'\n').toStdString());
    const double dpi = width * double(report::kUnitsPerInch) / page.size.width();
    return report::renderPage(page, dpi);
}

void saveJpeg(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG", 92) || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orlenda_calendarpictures <built layouts folder> <root of the program tree>\n");
        return 2;
    }
    const QString layouts = QString::fromLocal8Bit(argv[1]);
    const paths::Paths tree(QString::fromLocal8Bit(argv[2]));

    struct Picture {
        const char* name;
        std::function<QImage()> draw;
    };
    auto sample = [&](const char* layout, int width = kSampleWidth) {
        return [&layouts, layout, width] { return pageSample(layouts, QString::fromLatin1(layout), width); };
    };
    const Picture pictures[] = {
        {"wall1.jpg", sample("wallcalendar1")},
        {"cover1.jpg", sample("wallcalendar3")},
        {"wall1dates.jpg", sample("walldates1")},
        {"dates1.jpg", sample("walldates1", kDatesSampleWidth)},
        {"dates2.jpg", sample("walldates2", kDatesSampleWidth)},
        {"dates3.jpg", sample("walldates3", kDatesSampleWidth)},
        {"cdlayout.jpg", sample("cdcalendar")},
        {"cdlayout2.jpg", sample("cdcalendar1")},
        {"cdlayout3.jpg", sample("cdcalendar2")},
        {"cdlayout4.jpg", sample("cdcalendar3")},
        {"cdlayout5.jpg", sample("cdcalendar5")},
        {"cdlayout6.jpg", sample("cdcalendar6")},
        {"borderannual.jpg", calendarpictures::drawAnnualBorder},
        {"print.jpg", calendarpictures::drawPrinter},
        {"shadow.jpg", calendarpictures::drawShadow},
        {"help.jpg", calendarpictures::drawHelpBadge},
    };
    try {
        tree.ensureFolders();
        int drawn = 0;
        for (const Picture& picture : pictures) {
            const QString name = QString::fromLatin1(picture.name);
            if (!paths::findEntryIgnoringCase(tree.imagesDir(), name).isEmpty())
                continue;
            saveJpeg(picture.draw(), tree.imagesDir() + u'/' + name);
            ++drawn;
        }
        std::printf("orlenda_calendarpictures: %d pictures drawn\n", drawn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlenda_calendarpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
