// orlenda_bookpictures <built layouts folder> <root of the program tree> [<sample folder>]:
// draws the photo book designer's pictures into sources/images where a file
// of that name is missing (letter case ignored): the gallery thumbnails
// book1.gif .. book32.gif from the built layouts, the page shadows and the
// binding ring. With a sample folder, each book layout is also written
// there as a full page (book<n>.png), to look at.

#include "binding.h"
#include "picturetool/picturetool.h"
#include "samplebook.h"
#include "seed/pictures.h"

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "platform/report/units.h"

#include <QDir>
#include <functional>

namespace {

using namespace orl;

constexpr int kBookLayouts = 32;
constexpr int kThumbnailWidth = 132;
constexpr double kSampleDotsPerInch = 60;
constexpr int kPictureQuality = 92;

report::Page samplePage(const QString& layoutsFolder, const QString& layout, const bookpictures::SampleBook& book)
{
    report::RunValues values;
    values.tables = &book;
    values.pictureFile = [&](const QString& stored) { return book.pictureFile(stored); };
    return picturetool::runSampleLayout(report::readLayout(report::layoutFilePath(layoutsFolder, layout)), values);
}

QImage thumbnail(const report::Page& page)
{
    const double dpi = kThumbnailWidth * double(report::kUnitsPerInch) / page.size.width();
    // Drawn larger and scaled down, so thin mats and small text stay smooth.
    const QImage large = report::renderPage(page, dpi * 3);
    return large.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation);
}

// With a sample folder, each book layout is also written there as a full page.
int drawPictures(const QString& layouts, const paths::Paths& tree, const QString& samples)
{
    const bookpictures::SampleBook book;
    picturetool::MissingPictures missing(tree);
    for (int n = 1; n <= kBookLayouts; ++n) {
        const QString layout = QStringLiteral("book%1").arg(n);
        missing.draw(layout + QStringLiteral(".gif"), [&](const QString& path) {
            seed::saveGif(thumbnail(samplePage(layouts, layout, book)), path);
        });
        if (!samples.isEmpty()) {
            QDir().mkpath(samples);
            picturetool::savePicture(report::renderPage(samplePage(layouts, layout, book), kSampleDotsPerInch),
                                     samples + u'/' + layout + QStringLiteral(".png"), "PNG", kPictureQuality);
        }
    }
    missing.draw(QStringLiteral("bookshadow.jpg"), [](const QString& path) {
        picturetool::savePicture(bookpictures::drawPageShadow(true), path, "JPG", kPictureQuality);
    });
    missing.draw(QStringLiteral("bookshadowright.jpg"), [](const QString& path) {
        picturetool::savePicture(bookpictures::drawPageShadow(false), path, "JPG", kPictureQuality);
    });
    missing.draw(QStringLiteral("bookbinder.gif"),
                 [](const QString& path) { seed::saveGif(bookpictures::drawBindingRing(), path); });
    return missing.drawn();
}

}  // namespace

int main(int argc, char** argv)
{
    return picturetool::runPictureTool(argc, argv, "orlenda_bookpictures", "[<sample folder>]", drawPictures);
}
