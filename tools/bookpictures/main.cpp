// orlenda_bookpictures <built layouts folder> <root of the program tree> [<sample folder>]:
// draws the photo book designer's pictures into sources/images where a file
// of that name is missing (letter case ignored): the gallery thumbnails
// book1.gif .. book32.gif from the built layouts, the page shadows and the
// binding ring. With a sample folder, each book layout is also written
// there as a full page (book<n>.png), to look at.

#include "binding.h"
#include "samplebook.h"
#include "seed/pictures.h"

#include "platform/paths/paths.h"
#include "platform/report/layoutfile.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"
#include "platform/report/units.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

using namespace orl;

constexpr int kBookLayouts = 32;
constexpr int kThumbnailWidth = 132;
constexpr double kSampleDotsPerInch = 60;

report::Page samplePage(const QString& layoutsFolder, const QString& layout, const bookpictures::SampleBook& book)
{
    report::RunValues values;
    values.tables = &book;
    values.pictureFile = [&](const QString& stored) { return book.pictureFile(stored); };
    report::ProblemLog problems;
    const report::Layout built = report::readLayout(report::layoutFilePath(layoutsFolder, layout));
    report::Page page = report::runLayout(built, values, problems);
    if (!problems.messages().isEmpty())
        throw std::runtime_error(problems.messages().join(u'\n').toStdString());
    return page;
}

QImage thumbnail(const report::Page& page)
{
    const double dpi = kThumbnailWidth * double(report::kUnitsPerInch) / page.size.width();
    // Drawn larger and scaled down, so thin mats and small text stay smooth.
    const QImage large = report::renderPage(page, dpi * 3);
    return large.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation);
}

// Through a temporary file, so a picture is whole or absent.
void save(const QImage& image, const QString& path, const char* format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, 92) || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: orlenda_bookpictures <built layouts folder> <root of the program tree> "
                             "[<sample folder>]\n");
        return 2;
    }
    const QString layouts = QString::fromLocal8Bit(argv[1]);
    const paths::Paths tree(QString::fromLocal8Bit(argv[2]));
    const QString samples = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();

    try {
        tree.ensureFolders();
        const bookpictures::SampleBook book;
        int drawn = 0;
        auto drawMissing = [&](const QString& name, const std::function<void(const QString& path)>& draw) {
            if (!paths::findEntryIgnoringCase(tree.imagesDir(), name).isEmpty())
                return;
            draw(tree.imagesDir() + u'/' + name);
            ++drawn;
        };
        for (int n = 1; n <= kBookLayouts; ++n) {
            const QString layout = QStringLiteral("book%1").arg(n);
            drawMissing(layout + QStringLiteral(".gif"), [&](const QString& path) {
                seed::saveGif(thumbnail(samplePage(layouts, layout, book)), path);
            });
            if (!samples.isEmpty()) {
                QDir().mkpath(samples);
                save(report::renderPage(samplePage(layouts, layout, book), kSampleDotsPerInch),
                     samples + u'/' + layout + QStringLiteral(".png"), "PNG");
            }
        }
        drawMissing(QStringLiteral("bookshadow.jpg"),
                    [](const QString& path) { save(bookpictures::drawPageShadow(true), path, "JPG"); });
        drawMissing(QStringLiteral("bookshadowright.jpg"),
                    [](const QString& path) { save(bookpictures::drawPageShadow(false), path, "JPG"); });
        drawMissing(QStringLiteral("bookbinder.gif"),
                    [](const QString& path) { seed::saveGif(bookpictures::drawBindingRing(), path); });
        std::printf("orlenda_bookpictures: %d pictures drawn\n", drawn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlenda_bookpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
