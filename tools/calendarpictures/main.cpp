// orlenda_calendarpictures <built layouts folder> <root of the program tree>:
// draws the calendar preview screens' pictures and the theme editors' help
// badge into sources/images where a file of that name is missing (letter
// case ignored); a picture the user has replaced is never overwritten.

#include "icons.h"
#include "pictures.h"
#include "samplemonth.h"

#include "picturetool/picturetool.h"
#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "preview/pagenames.h"

#include <QDir>
#include <functional>
#include <vector>

namespace {

using namespace orl;

constexpr int kSampleYear = 2026;
constexpr int kSampleWidth = 480;  // pixels across a page sample
constexpr int kThumbnailWidth = 116;  // a layout thumbnail of the wall designer
// The dates-page samples are looked at whole in "Wall Bottom Templates".
constexpr int kDatesSampleWidth = 720;
constexpr int kJpegQuality = 92;

// A built layout run over the sample month, as a picture `width` wide.
QImage pageSample(const QString& layoutsFolder, const QString& layout, int width)
{
    const calendarpictures::SampleMonth sample(kSampleYear);
    report::RunValues values;
    values.tables = &sample;
    values.screen = &sample;
    values.pictureFile = [&](const QString& stored) { return sample.pictureFile(stored); };
    const report::Page page =
        picturetool::runSampleLayout(report::readLayout(report::layoutFilePath(layoutsFolder, layout)), values);
    const double dpi = width * double(report::kUnitsPerInch) / page.size.width();
    return report::renderPage(page, dpi);
}

int drawPictures(const QString& layouts, const paths::Paths& tree, const QString& /*no third argument*/)
{
    struct Picture {
        const char* name;
        std::function<QImage()> draw;
        bool gif = false;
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
        // The wall designer's rear-cover samples and binder rings.
        {"annual1.jpg", sample("annualsmall")},
        {"phonenumberdirectory.jpg", sample("phonedirectory")},
        {"yearoftext.jpg", sample("backcovertext")},
        {"3columntext.jpg", sample("backcover3column")},
        {"bindersingle.gif", [] { return calendarpictures::drawBinderRing(false); }, true},
        {"bindercover.gif", [] { return calendarpictures::drawBinderRing(true); }, true},
    };
    // The wall designer's layout thumbnails, walllayout1.gif to walllayout11.gif,
    // from the pages the layout codes A1 .. B5 print.
    std::vector<QString> thumbnailLayouts;
    for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5"})
        thumbnailLayouts.push_back(preview::wallPhotoLayout(QString::fromLatin1(code)));
    picturetool::MissingPictures missing(tree);
    for (const Picture& picture : pictures) {
        missing.draw(QString::fromLatin1(picture.name), [&](const QString& path) {
            if (picture.gif)
                seed::saveGif(picture.draw(), path);
            else
                picturetool::savePicture(picture.draw(), path, "JPG", kJpegQuality);
        });
    }
    for (std::size_t i = 0; i < thumbnailLayouts.size(); ++i) {
        missing.draw(QStringLiteral("walllayout%1.gif").arg(i + 1), [&](const QString& path) {
            seed::saveGif(pageSample(layouts, thumbnailLayouts[i], kThumbnailWidth), path);
        });
    }
    return missing.drawn();
}

}  // namespace

int main(int argc, char** argv)
{
    return picturetool::runPictureTool(argc, argv, "orlenda_calendarpictures", nullptr, drawPictures);
}
