// The launcher's pictures: the files the build writes into the working folder,
// and the drawn stand-in when a file is missing.

#include "platform/imaging/jpegwholemark.h"
#include "platform/paths/paths.h"
#include "shell/launcherpictures.h"
#include "support/tempdir.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace orl::shell::test {
namespace {

class LauncherPicturesTest : public ::testing::Test {
protected:
    LauncherPicturesTest() : root(temp.makeProgramTree()), paths(root) {}

    void seed()
    {
        QProcess tool;
        tool.start(ORLENDA_SEED_TOOL, {root});
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    QString fileOf(const QString& stored) const { return paths.resolve(stored).value_or(QString()); }

    orl::test::TempDir temp;
    QString root;
    paths::Paths paths;
};

TEST_F(LauncherPicturesTest, TheSeededTreeHoldsEveryPictureAndEachReadsBack)
{
    seed();
    for (const ShippedPicture& picture : shippedPictures()) {
        SCOPED_TRACE(picture.stored.toStdString());
        const QString file = fileOf(picture.stored);
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        QImageReader reader(file);
        // Read by content, so a misnamed format would show.
        EXPECT_EQ(QString(reader.format()), QFileInfo(file).suffix().toLower().replace("jpg", "jpeg"));
        // A JPEG is known whole by its mark, as the program's own are.
        if (reader.format() == "jpeg")
            EXPECT_TRUE(imaging::isWholeAsMarked(file));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), picture.size);
        // Something was drawn, not a flat fill.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 2);
    }
    EXPECT_TRUE(QFileInfo(fileOf("images\\tools.gif")).absoluteFilePath().endsWith("sources/images/tools.gif"));
    EXPECT_TRUE(QFileInfo(fileOf("icon.ico")).absoluteFilePath().endsWith("sources/icon.ico"));
}

TEST_F(LauncherPicturesTest, AFileAlreadyThereIsKeptAndAMissingOneIsDrawn)
{
    QImage own(QSize(40, 30), QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(paths.imagesDir() + "/delete.gif.png", "PNG"));
    ASSERT_TRUE(QFile::rename(paths.imagesDir() + "/delete.gif.png", paths.imagesDir() + "/delete.gif"));
    seed();
    EXPECT_EQ(QImage(paths.imagesDir() + "/delete.gif").pixelColor(1, 1), QColor(Qt::red));

    // The launcher shows the file; without one it draws the picture itself.
    EXPECT_EQ(launcherPicture(paths, "images\\delete.gif", QSize(40, 30)).toImage().pixelColor(1, 1),
              QColor(Qt::red));
    QFile::remove(fileOf("images\\tools.gif"));
    const QImage fallback = launcherPicture(paths, "images\\tools.gif", QSize(20, 20)).toImage();
    EXPECT_EQ(fallback, drawnPicture("images\\tools.gif", QSize(20, 20)).toImage());
}

}  // namespace
}  // namespace orl::shell::test
