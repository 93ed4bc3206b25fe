// The build's seeding tool, run for real on a temporary program tree.

#include "platform/catalog/catalog.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include "support/tempdir.h"
#include "support/pixels.h"

using namespace orl::catalog;

namespace {

// Returns the tool's exit code, or -1 if it did not start or finish within two minutes. Standard
// output and standard error are joined, so a caller can look for a message without knowing which
// stream carries it.
int runSeedTool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral(ORLENDA_SEED_TOOL), arguments);
    if (!tool.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput() + tool.readAllStandardError());
    return tool.exitCode();
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The picture in the format its content says, and that format.
std::pair<QImage, QByteArray> readPicture(const QString& path)
{
    // The format as the file's content says, whatever its name claims.
    const QByteArray format = QImageReader::imageFormat(path);
    // The reader normally goes by the file name's suffix first. Deciding by content lets a GIF
    // stored under a .jpg name still be read, while the returned format reveals the mismatch. An
    // unreadable file gives a null image, which the caller has to check.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return {reader.read().convertToFormat(QImage::Format_RGB32), format};
}

using orl::test::meanDifference;

// The paths are returned as the table stores them, relative and with backslashes, such as
// images\themes\tuxedo.jpg. They need Paths::resolve before they can be opened.
QStringList themePictures()
{
    QStringList stored;
    for (const QVariantMap& theme : initialRows("csettings"))
        stored << theme.value("imagem").toString();
    return stored;
}

TEST(SeedTool, AssemblesTheProgramTree)
{
    orl::test::TempDir dir;
    const QString root = dir.path() + "/Orlenda";
    QString output;
    ASSERT_EQ(runSeedTool({root}, &output), 0) << output.toStdString();

    for (const char* folder : {"program", "sources", "sources/images", "sources/images/themes",
                               "sources/projectimages", "data", "pdf"})
        EXPECT_TRUE(QDir(root + "/" + folder).exists()) << folder;
    for (const QString& table : tableNames())
        EXPECT_TRUE(QFile::exists(tablePath(root + "/data", table))) << table.toStdString();

    const orl::paths::Paths tree(root);
    // The shorter side is measured, so upright and wide pictures meet the same limit: 17.9 in
    // times 150 ppi is 2685 pixels.
    for (const QString& stored : themePictures()) {
        const QImage picture(*tree.resolve(stored));
        EXPECT_FALSE(picture.isNull()) << stored.toStdString() << " is no readable picture";
        // A poster's ground, 17.9 in tall when upright, at 150 ppi or more.
        EXPECT_GE(std::min(picture.width(), picture.height()), 2685) << stored.toStdString();
    }
    EXPECT_FALSE(QImage(root + "/sources/PleaseWait.jpg").isNull());
}

TEST(SeedTool, DrawsTheUploadPictureAsAJpegAndAGifOfOneDrawing)
{
    orl::test::TempDir dir;
    ASSERT_EQ(runSeedTool({dir.path()}), 0);

    const auto [jpeg, jpegFormat] = readPicture(dir.path() + "/sources/images/satelite.jpg");
    const auto [gif, gifFormat] = readPicture(dir.path() + "/sources/images/satelite.gif");
    EXPECT_EQ(jpegFormat, "jpeg");
    EXPECT_EQ(gifFormat, "gif");
    ASSERT_FALSE(jpeg.isNull());
    ASSERT_FALSE(gif.isNull());
    // The two pictures are compared pixel by pixel below, which needs equal sizes.
    ASSERT_EQ(gif.size(), jpeg.size());
    // A drawing, not a flat fill; and the GIF's few colours keep its look.
    QSet<QRgb> colours;
    // A GIF frame holds at most 256 colours, so more than 100 distinct ones means that a good part
    // of the palette is in use.
    for (int y = 0; y < gif.height(); ++y)
        for (int x = 0; x < gif.width(); ++x)
            colours << gif.pixel(x, y);
    EXPECT_GT(colours.size(), 100);
    // JPEG compression and the GIF's palette each shift the pixels a little, so the average
    // difference is limited instead of asking for equality.
    EXPECT_LT(meanDifference(jpeg, gif), 8.0);
}

TEST(SeedTool, ARebuildKeepsTheUsersTablesAndPictures)
{
    orl::test::TempDir dir;
    const QString root = dir.path();
    ASSERT_EQ(runSeedTool({root}), 0);

    const orl::paths::Paths tree(root);
    const QString tuxedo = *tree.resolve(themePictures().first());
    // Far smaller than the 1200 by 900 picture below, yet this one must be kept. A small size
    // alone is therefore no reason for the tool to draw a picture again.
    QImage mine(64, 48, QImage::Format_RGB32);
    mine.fill(Qt::magenta);
    ASSERT_TRUE(mine.save(tuxedo, "JPG"));
    {
        orl::tables::Session session{QStringList{root + "/data"}};
        auto& program = session.open(tablePath(root + "/data", "packrat"));
        program.first();
        program.replace("email", QString("4711"));
    }
    // A theme picture an earlier build drew at its old size is drawn again.
    const QString older = *tree.resolve(themePictures().last());
    QImage small(1200, 900, QImage::Format_RGB32);
    small.fill(Qt::gray);
    ASSERT_TRUE(small.save(older, "JPG"));
    // Both hashes are taken after the edits and after the session has closed, so they describe the
    // user's state just before the rebuild.
    const QByteArray pictureBefore = fileHash(tuxedo);
    const QByteArray programBefore = fileHash(tablePath(root + "/data", "packrat"));
    // With this file missing and the older theme picture to redo, the second run has exactly two
    // pictures to draw, which is the number expected in its output.
    QFile::remove(root + "/sources/PleaseWait.jpg");

    QString output;
    ASSERT_EQ(runSeedTool({root}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("0 tables created, 2 pictures drawn")) << output.toStdString();
    EXPECT_GT(QImageReader(older).size().height(), 900);
    EXPECT_EQ(fileHash(tuxedo), pictureBefore);
    EXPECT_EQ(fileHash(tablePath(root + "/data", "packrat")), programBefore);
    EXPECT_TRUE(QFile::exists(root + "/sources/PleaseWait.jpg"));
}

TEST(SeedTool, RefusesToRunWithoutARoot)
{
    QString output;
    // Exit code 2 marks wrong usage, and differs from the -1 that runSeedTool gives for a tool
    // that did not finish.
    EXPECT_EQ(runSeedTool({}, &output), 2);
    EXPECT_TRUE(output.contains("usage")) << output.toStdString();
}

}  // namespace
