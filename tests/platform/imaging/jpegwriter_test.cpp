/*
 * Checks saveJpeg and jpegQuality from the outside: pictures are written into a temporary folder,
 * read back as bytes or pixels, and compared with what the encoder gives. `segment` walks the
 * marker segments so that a test can read the quantisation step or the channel count straight from
 * the header, and `standardLuminanceDc` supplies the step to expect. The later tests turn to
 * replacing files and to failed saves, where the old file must survive.
 */
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/effects.h"
#include "platform/imaging/fixtures.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace orl::imaging {
namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The segment that follows the first marker `code` of a JPEG file.
std::optional<QByteArray> segment(const QByteArray& jpeg, unsigned char code)
{
    // Starts behind the two-byte start marker and steps from marker to marker. A segment's length
    // counts its own two bytes but not the marker: for 67 the payload is 65 bytes and the next
    // marker lies 69 bytes on. The loop condition keeps the marker and length bytes inside the
    // array.
    for (int i = 2; i + 4 <= jpeg.size();) {
        if (uchar(jpeg[i]) != 0xff)
            return std::nullopt;
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        if (uchar(jpeg[i + 1]) == code)
            return jpeg.mid(i + 4, length - 2);
        i += 2 + length;
    }
    return std::nullopt;
}

// The DC step of the luminance table as libjpeg scales its standard table
// (16) for a quality: a fact of the format, independent of our code.
int standardLuminanceDc(int quality)
{
    // Quality 85 gives scale 30 and (480 + 50) / 100 = 5; quality 98 gives scale 4 and step 1. The
    // lower clamp matters at quality 100, where the scale is 0 and the step would be 0.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((16 * scale + 50) / 100, 1, 255);
}

TEST(JpegQuality, FactorMapsToQualityWithinBounds)
{
    struct Case {
        int factor, quality;
    };
    // The quality is 100 less the factor, held between 75 and 98. 24, 25 and 26 sit around the
    // lower bound; 0 and -3 show that the upper one holds for factors below 2.
    for (const Case c : {Case{2, 98}, Case{15, 85}, Case{20, 80}, Case{100, 75}, Case{0, 98},
                         Case{-3, 98}, Case{24, 76}, Case{25, 75}, Case{26, 75}}) {
        EXPECT_EQ(jpegQuality(c.factor), c.quality) << "factor " << c.factor;
    }
}

TEST(SaveJpeg, WritesTheWholePictureAtTheMappedQuality)
{
    test::TempDir dir;
    const QImage picture = test::photoLike({120, 90});
    for (int factor : {2, 15, 20, 100}) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        const QString path = dir.file(QString("f%1.jpg").arg(factor));
        ASSERT_TRUE(saveJpeg(picture, path, factor).ok());

        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), QSize(120, 90));

        const QByteArray bytes = readAll(path);
        const auto dqt = segment(bytes, 0xdb);
        ASSERT_TRUE(dqt.has_value());
        // The table's first byte holds its precision and number, so the DC step is at index 1. The
        // four factors give steps 1, 5, 6 and 8, all different, so a mix-up among them would show.
        EXPECT_EQ(uchar((*dqt)[1]), standardLuminanceDc(jpegQuality(factor)));
        // And, but for the mark that it is whole, exactly what the encoder
        // makes at that quality.
        EXPECT_EQ(test::withoutWholeMark(bytes), test::jpegBytes(picture, jpegQuality(factor)));
    }
    // Finer factor, larger file.
    EXPECT_GT(QFileInfo(dir.file("f2.jpg")).size(), QFileInfo(dir.file("f20.jpg")).size());
}

// A photo's crop is encoded on the machine's cores: the file is the one
// the encoder makes in one piece, but for its restart markers.
TEST(SaveJpeg, ALargePictureDecodesToThePixelsOfTheOnePieceEncode)
{
    test::TempDir dir;
    const QImage picture = test::photoLike({900, 1300});
    const QString path = dir.file("large.jpg");
    ASSERT_TRUE(saveJpeg(picture, path, 20).ok());
    // Both pictures are brought to one format first, because QImage's comparison also fails on
    // differing formats.
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage onePiece = QImage::fromData(test::jpegBytes(picture, jpegQuality(20)), "jpeg");
    EXPECT_TRUE(saved == onePiece.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(segment(readAll(path), 0xdb)->at(1), char(standardLuminanceDc(jpegQuality(20))));
}

TEST(SaveJpeg, AGreyPictureKeepsThreeColourChannels)
{
    test::TempDir dir;
    QImage picture = test::photoLike({40, 30});
    colouredGrey(picture, {300, 590, 110}, {333, 333, 334});
    ASSERT_TRUE(saveJpeg(picture, dir.file("g.jpg"), 2).ok());
    // 0xc0 marks a baseline frame; a progressive file has 0xc2 instead and would leave `frame`
    // empty.
    const auto frame = segment(readAll(dir.file("g.jpg")), 0xc0);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(int(uchar((*frame)[5])), 3);  // precision, height, width, then components
}

TEST(SaveJpeg, ReplacesAnExistingFile)
{
    test::TempDir dir;
    const QString path = dir.file("t.jpg");
    ASSERT_TRUE(test::writeFile(path, "old contents"));
    ASSERT_TRUE(saveJpeg(test::photoLike({30, 20}), path, 2).ok());
    EXPECT_EQ(QImageReader(path).size(), QSize(30, 20));
    // The new file must be alone in the folder: a temporary file left behind by the save would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.jpg"});
}

TEST(SaveJpeg, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    test::TempDir dir;
    ASSERT_TRUE(test::writeFile(dir.file("old.jpg"), "old contents"));
    ASSERT_TRUE(test::writeFile(dir.file("afile"), "in the way"));
    struct Case {
        const char* name;
        QImage picture;
        QString path;
    };
    // The first case aims at an existing file, so a save that opened its target before checking
    // the picture would destroy the old contents.
    const Case cases[] = {
        {"no picture", QImage(), dir.file("old.jpg")},
        {"folder missing", test::photoLike({10, 10}), dir.file("nowhere/x.jpg")},
        {"a file where the folder should be", test::photoLike({10, 10}), dir.file("afile/x.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveResult result = saveJpeg(c.picture, c.path, 2);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(readAll(dir.file("old.jpg")), "old contents");
    EXPECT_EQ(readAll(dir.file("afile")), "in the way");
}

TEST(SaveJpeg, AFolderWithoutWriteAccessIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    test::TempDir dir;
    QDir(dir.path()).mkdir("locked");
    const QString path = dir.file("locked/t.jpg");
    ASSERT_TRUE(test::writeFile(path, "old contents"));
    // Only the folder loses its write permission, so no file can be created or renamed in it; the
    // execute bit stays so that the path can still be reached.
    QFile::setPermissions(dir.file("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const SaveResult result = saveJpeg(test::photoLike({10, 10}), path, 2);
    // Given back before the checks, since the file inside could not be removed from a folder
    // without write access.
    QFile::setPermissions(dir.file("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("t.jpg"));
    EXPECT_EQ(readAll(path), "old contents");
}

}  // namespace
}  // namespace orl::imaging
