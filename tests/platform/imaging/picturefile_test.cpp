/*
 * Checks how pictures are read from disk: whole by loadPicture, reduced by readReducedJpeg, and in
 * two steps by loadPictureInStages, with jpegDamage and isDamagedJpeg judging whether a JPEG is
 * complete. The tests write small made-up files into a temporary folder and compare sizes, formats
 * and a few sampled colours. The damage verdict links the readers: loadPicture refuses a damaged
 * JPEG, a staged load passes that refusal on with its whole picture, and a reduced read leaves its
 * verdict for the later check. Several tests therefore depend on the order in which a path is
 * written, read and judged.
 */
#include "platform/imaging/picturefile.h"
#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/fixtures.h"
#include "support/tempdir.h"

#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <gtest/gtest.h>

namespace orl::imaging {
namespace {

// Compares the three colour channels one by one and leaves alpha out. The wide default tolerance
// allows for JPEG's loss of colour; lossless cases pass a smaller one.
bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST(LoadPicture, ReadsEveryPictureKindAsOpaqueRgb)
{
    test::TempDir dir;
    const QImage small = test::leftRedRightBlue({8, 6});
    ASSERT_TRUE(small.save(dir.file("a.jpg"), "JPEG", 95));
    ASSERT_TRUE(small.save(dir.file("a.png")));
    ASSERT_TRUE(small.save(dir.file("a.bmp")));
    // Written from ready-made bytes because Qt reads GIF files but does not write them.
    ASSERT_TRUE(test::writeFile(dir.file("a.gif"), test::redGif()));
    // Picked files may carry any extension case.
    ASSERT_TRUE(small.save(dir.file("b.JPEG"), "JPEG", 95));

    struct Case {
        const char* file;
        QSize size;
        QRgb topLeft;
    };
    for (const Case& c : {Case{"a.jpg", {8, 6}, qRgb(255, 0, 0)}, Case{"a.png", {8, 6}, qRgb(255, 0, 0)},
                          Case{"a.bmp", {8, 6}, qRgb(255, 0, 0)}, Case{"a.gif", {1, 1}, qRgb(255, 0, 0)},
                          Case{"b.JPEG", {8, 6}, qRgb(255, 0, 0)}}) {
        SCOPED_TRACE(c.file);
        const LoadedPicture loaded = loadPicture(dir.file(c.file));
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.image.size(), c.size);
        EXPECT_EQ(loaded.image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(near(loaded.image.pixel(0, 0), c.topLeft));
    }
}

TEST(LoadPicture, CameraOrientationComesOutUpright)
{
    // Stored 40x20, left red, right blue; shown as the tag says.
    struct Case {
        int orientation;
        QSize size;
        // Points in the upright picture as loaded, not in the stored one.
        QPoint redAt, blueAt;
    };
    // Orientations 6 and 8 swap the sides, so 40 x 20 comes out as 20 x 40. The sample points lie
    // 5 pixels from the short edges, away from the middle, where compression blends red into blue.
    const Case cases[] = {
        {1, {40, 20}, {5, 10}, {35, 10}},
        {3, {40, 20}, {35, 10}, {5, 10}},   // upside down: red on the right
        {6, {20, 40}, {10, 5}, {10, 35}},   // turned clockwise: the left edge on top
        {8, {20, 40}, {10, 35}, {10, 5}},   // turned anticlockwise: the left edge below
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
        const QString path = dir.file(QString("camera%1.jpg").arg(c.orientation));
        ASSERT_TRUE(test::writeFile(path, test::jpegWithOrientation(test::leftRedRightBlue({40, 20}),
                                                                    c.orientation)));
        const LoadedPicture loaded = loadPicture(path);
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded.image.size(), c.size);
        EXPECT_TRUE(near(loaded.image.pixel(c.redAt), qRgb(255, 0, 0)));
        EXPECT_TRUE(near(loaded.image.pixel(c.blueAt), qRgb(0, 0, 255)));
    }
}

TEST(LoadPicture, AFiftyMegapixelPhotoLoads)
{
    // Past the toolkit's default allocation limit at four bytes a pixel.
    test::TempDir dir;
    // 8660 x 5774 is 50,002,840 pixels, about 191 MiB in this format.
    QImage big(8660, 5774, QImage::Format_RGB32);
    big.fill(qRgb(90, 140, 200));
    ASSERT_TRUE(big.save(dir.file("big.jpg"), "JPEG", 80));
    // Frees the source's pixels before the load, so that two pictures of this size are not held at
    // once.
    big = QImage();
    const LoadedPicture loaded = loadPicture(dir.file("big.jpg"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(8660, 5774));
}

TEST(LoadPicture, TransparencyIsLaidOnWhite)
{
    test::TempDir dir;
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(0, 0, 0, 0));
    img.setPixel(1, 0, qRgba(255, 0, 0, 128));
    ASSERT_TRUE(img.save(dir.file("t.png")));
    const LoadedPicture loaded = loadPicture(dir.file("t.png"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image.pixel(0, 0), qRgb(255, 255, 255));
    // Red at alpha 128 over white keeps red at 255 and leaves 255 - 128 = 127 for green and blue.
    // The tolerance of 2 covers only rounding, as PNG loses nothing.
    EXPECT_TRUE(near(loaded.image.pixel(1, 0), qRgb(255, 127, 127), 2));
}

// A BMP header that claims 9000 x 9000 pixels, with no pixels behind it.
QByteArray hugeBmpHeader()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // BMP fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    s.setByteOrder(QDataStream::LittleEndian);
    // Raw writing matters here: the stream's << operator would put a length in front of the text.
    s.writeRawData("BM", 2);
    // File size, a reserved field, then the offset of the pixels: 14 bytes of file header and 40
    // of picture header make 54.
    s << quint32(54 + 16) << quint32(0) << quint32(54);
    // One plane of 24 bits a pixel, uncompressed. The claimed picture would need 9000 x 9000 x 3 =
    // 243,000,000 bytes, so the size in the header alone has to bring the refusal.
    s << quint32(40) << qint32(9000) << qint32(9000) << quint16(1) << quint16(24) << quint32(0)
      << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    s.writeRawData("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
    return bytes;
}

TEST(LoadPicture, UnreadableFilesSayWhyAndNameTheFile)
{
    test::TempDir dir;
    ASSERT_TRUE(test::writeFile(dir.file("notes.jpg"), "these are not pixels"));
    // Forty bytes end before the coded data begins, so there is nothing to decode and the file
    // counts as unreadable, not as damaged.
    ASSERT_TRUE(test::writeFile(dir.file("cut.jpg"), test::jpegBytes(test::photoLike({64, 48})).left(40)));
    ASSERT_TRUE(test::writeFile(dir.file("huge.bmp"), hugeBmpHeader()));
    struct Case {
        const char* file;
        const char* says;
    };
    // The messages keep three causes apart: contents that are no picture, a file that is not
    // there, and a picture beyond the size limit.
    for (const Case& c : {Case{"notes.jpg", "cannot be read"}, Case{"cut.jpg", "cannot be read"},
                          Case{"missing.jpg", "cannot be found"}, Case{"huge.bmp", "too large"}}) {
        SCOPED_TRACE(c.file);
        const LoadedPicture loaded = loadPicture(dir.file(c.file));
        EXPECT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.error.contains(c.file)) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.error.contains(c.says)) << loaded.error.toStdString();
    }
}

TEST(FileSizeOnDisk, CountsBytesAndMissingIsMinusOne)
{
    test::TempDir dir;
    // One byte past a round million, so a size rounded to kilobytes or disk blocks would not
    // match.
    ASSERT_TRUE(test::writeFile(dir.file("a"), QByteArray(1'000'001, 'x')));
    EXPECT_EQ(fileSizeOnDisk(dir.file("a")), 1'000'001);
    EXPECT_EQ(fileSizeOnDisk(dir.file("b")), -1);
    // A folder exists but is no file, so it gives -1 like a missing path.
    EXPECT_EQ(fileSizeOnDisk(dir.path()), -1);
}

TEST(JpegDamage, TruncatedAndCorruptFilesAreToldApartFromWholeOnes)
{
    test::TempDir dir;
    const QByteArray whole = test::jpegBytes(test::photoLike({400, 300}));
    // A progressive file is decoded in several passes over the whole file.
    QByteArray progressive;
    {
        // The block ends the writer and the buffer, which point at `progressive`, before the array
        // is copied into the cases.
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(test::photoLike({400, 300})));
    }
    struct Case {
        const char* name;
        QByteArray source;
        test::JpegState state;
        const char* says;  // "" when whole
    };
    const Case cases[] = {
        {"baseline", whole, test::JpegState::Whole, ""},
        {"baseline", whole, test::JpegState::Truncated, "ends before"},
        {"baseline", whole, test::JpegState::CorruptMarker, "corrupt"},
        {"progressive", progressive, test::JpegState::Whole, ""},
        {"progressive", progressive, test::JpegState::Truncated, "ends before"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << test::nameOf(c.state));
        const QString path = dir.file(QString("p%1.jpg").arg(++n));
        ASSERT_TRUE(test::writeFile(path, test::jpegIn(c.state, c.source)));
        const auto damage = jpegDamage(path);
        // jpegDamage returns a text only for a damaged file; an empty optional means that nothing
        // was found wrong.
        EXPECT_EQ(damage.has_value(), c.state != test::JpegState::Whole);
        if (damage)
            EXPECT_TRUE(damage->contains(c.says)) << damage->toStdString();
        // Found on another thread, the verdict is the same.
        const QString copy = dir.file(QString("q%1.jpg").arg(n));
        // The same bytes go under a new name, so the answer cannot come from the verdict already
        // reached for the first path.
        ASSERT_TRUE(test::writeFile(copy, test::jpegIn(c.state, c.source)));
        EXPECT_EQ(jpegDamageLater(copy).result(), damage);

        // The picture still decodes, so only this tells the user.
        const LoadedPicture loaded = loadPicture(path);
        // loadPicture must agree with the check: it succeeds exactly when no damage was found, and
        // otherwise names the file in its refusal.
        EXPECT_EQ(loaded.ok(), !damage);
        if (damage) {
            EXPECT_TRUE(loaded.error.contains(QString("The picture \"p%1.jpg\" is damaged").arg(n)))
                << loaded.error.toStdString();
        }
    }
}

TEST(JpegDamage, OtherKindsAndMissingFilesAreNoDamagedJpegs)
{
    test::TempDir dir;
    ASSERT_TRUE(test::photoLike({40, 30}).save(dir.file("a.png")));
    ASSERT_TRUE(test::writeFile(dir.file("notes.jpg"), "not a picture"));
    // Damage is a verdict on JPEG files alone. A PNG, a text that is JPEG only by name and a
    // missing file all give false, so false does not mean that a file can be read.
    for (const char* file : {"a.png", "notes.jpg", "missing.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(isDamagedJpeg(dir.file(file)));
    }
}

TEST(JpegDamage, AFileRewrittenInPlaceIsJudgedAnew)
{
    test::TempDir dir;
    const QString path = dir.file("p.jpg");
    const QByteArray whole = test::jpegBytes(test::photoLike({200, 150}));
    // The truncated file is shorter than the whole one that replaces it, so the two differ in size
    // even if both are written within one tick of the file clock.
    ASSERT_TRUE(test::writeFile(path, test::jpegIn(test::JpegState::Truncated, whole)));
    ASSERT_TRUE(isDamagedJpeg(path));
    ASSERT_TRUE(test::writeFile(path, whole));
    EXPECT_FALSE(isDamagedJpeg(path));
}

TEST(JpegDamage, APictureTheProgramSavedIsWholeUntilItsFileIsDamaged)
{
    test::TempDir dir;
    const QString path = dir.file("saved.jpg");
    ASSERT_TRUE(saveJpeg(test::photoLike({200, 150}), path, 8).ok());
    EXPECT_FALSE(isDamagedJpeg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // The saved file carries the writer's mark that it is whole. Once the end is cut off, the mark
    // no longer fits the bytes behind it and must not vouch for the file.
    ASSERT_TRUE(test::writeFile(path, test::jpegIn(test::JpegState::Truncated, saved)));
    EXPECT_TRUE(isDamagedJpeg(path));
}


// A large JPEG comes first as a stand-in at a quarter or an eighth of its
// size, still covering the view when fitted, and then whole; anything else
// comes whole at once. The stand-in and the whole picture are upright alike.
TEST(LoadPictureInStages, OnlyALargeJpegComesInStagesAndBothStagesAreUpright)
{
    test::TempDir dir;
    const QSize view(397, 297);
    ASSERT_TRUE(test::photoLike({3300, 2400}).save(dir.file("eighth.jpg"), "JPEG", 85));
    ASSERT_TRUE(test::photoLike({1700, 1200}).save(dir.file("quarter.jpg"), "JPEG", 85));
    ASSERT_TRUE(test::photoLike({1500, 1100}).save(dir.file("small.jpg"), "JPEG", 85));
    ASSERT_TRUE(test::photoLike({3300, 2400}).save(dir.file("large.png")));
    // Stored 3200 x 1600, left red; turned clockwise it stands 1600 x 3200, red on top.
    ASSERT_TRUE(test::writeFile(dir.file("turned.jpg"),
                                test::jpegWithOrientation(test::leftRedRightBlue({3200, 1600}), 6)));
    struct Case {
        const char* file;
        QSize whole;
        QSize standIn;  // empty: read whole at once
    };
    // 3300 x 2400 at an eighth is 412.5 x 300, rounded up to 413, and covers its fitted size. 1700
    // x 1200 needs a quarter, as an eighth is only 213 x 150. 1500 x 1100 at a quarter is 375 x
    // 275, short of the fitted 397 x 291, so it is read whole at once.
    const Case cases[] = {
        {"eighth.jpg", {3300, 2400}, {413, 300}},
        {"quarter.jpg", {1700, 1200}, {425, 300}},
        {"small.jpg", {1500, 1100}, {}},
        {"large.png", {3300, 2400}, {}},
        {"turned.jpg", {1600, 3200}, {200, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StagedPicture staged = loadPictureInStages(dir.file(c.file), view);
        ASSERT_TRUE(staged.now.ok()) << staged.now.error.toStdString();
        // The full upright size is known with the first stage, before the whole picture has
        // arrived.
        EXPECT_EQ(staged.wholeSize, c.whole);
        EXPECT_EQ(staged.staged(), !c.standIn.isEmpty());
        EXPECT_EQ(staged.now.image.size(), c.standIn.isEmpty() ? c.whole : c.standIn);
        EXPECT_EQ(staged.now.image.format(), QImage::Format_RGB32);
        // `whole` is asked for its result only when the load is staged; otherwise `now` already
        // holds the full picture.
        const QImage whole = staged.staged() ? staged.whole.result().image : staged.now.image;
        EXPECT_EQ(whole.size(), c.whole);
        EXPECT_EQ(whole.format(), QImage::Format_RGB32);
        if (QString(c.file) == "turned.jpg") {
            for (const QImage& stage : {staged.now.image, whole}) {
                EXPECT_TRUE(near(stage.pixel(stage.width() / 2, stage.height() / 8), qRgb(255, 0, 0)));
                EXPECT_TRUE(near(stage.pixel(stage.width() / 2, stage.height() * 7 / 8), qRgb(0, 0, 255)));
            }
        }
    }
}

// A stand-in must not let a damaged photo in: it is shown at once, but the
// photo itself comes with loadPicture's refusal.
TEST(LoadPictureInStages, ADamagedLargePhotoIsRefusedWhenItIsReadWhole)
{
    test::TempDir dir;
    // Large enough to be loaded in stages with this view; a smaller photo would be refused at once
    // and never reach the second stage.
    const QByteArray large = test::jpegBytes(test::photoLike({3300, 2400}));
    int n = 0;
    for (const test::JpegState state : {test::JpegState::Truncated, test::JpegState::CorruptMarker}) {
        SCOPED_TRACE(test::nameOf(state));
        const QString name = QString("p%1.jpg").arg(++n);
        ASSERT_TRUE(test::writeFile(dir.file(name), test::jpegIn(state, large)));
        const StagedPicture staged = loadPictureInStages(dir.file(name), {397, 297});
        ASSERT_TRUE(staged.staged());
        const LoadedPicture whole = staged.whole.result();
        EXPECT_FALSE(whole.ok());
        EXPECT_TRUE(whole.error.contains(name + "\" is damaged")) << whole.error.toStdString();
    }
    ASSERT_TRUE(test::writeFile(dir.file("notes.jpg"), "not a picture at all"));
    const StagedPicture unreadable = loadPictureInStages(dir.file("notes.jpg"), {397, 297});
    EXPECT_FALSE(unreadable.now.ok());
    EXPECT_FALSE(unreadable.staged());
    EXPECT_TRUE(unreadable.now.error.contains("notes.jpg\" cannot be read"));
}

// A reduced read looks as the toolkit's own reduced read does, upright as
// the camera meant it.
TEST(ReadReducedJpeg, LooksAsTheToolkitReadsItAndStandsUpright)
{
    test::TempDir dir;
    const QString photo = dir.file("photo.jpg");
    ASSERT_TRUE(test::photoLike({800, 600}).save(photo, "JPEG", 90));
    for (int divisor : {1, 2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "1/" << divisor);
        const QImage reduced = readReducedJpeg(photo, divisor);
        QImageReader reader(photo);
        // 800 x 600 divides evenly by all four divisors, down to 100 x 75, so rounding cannot make
        // the two sizes differ.
        reader.setScaledSize(QSize(800 / divisor, 600 / divisor));
        const QImage theirs = reader.read().convertToFormat(QImage::Format_RGB32);
        // Must stop the test on a mismatch, since the loops below read both pictures at the same
        // coordinates.
        ASSERT_EQ(reduced.size(), theirs.size());
        EXPECT_EQ(reduced.format(), QImage::Format_RGB32);
        double sum = 0;
        for (int y = 0; y < theirs.height(); ++y)
            for (int x = 0; x < theirs.width(); ++x) {
                const QRgb a = reduced.pixel(x, y), b = theirs.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        // The mean difference per channel must stay under 2 of 255 levels. At 1/8 there are 3 x
        // 100 x 75 = 22,500 samples, so the sum may not reach 45,000.
        EXPECT_LT(sum / (3.0 * theirs.width() * theirs.height()), 2.0);
    }
    struct Case {
        int orientation;
        QSize size;
        QPoint redAt, blueAt;
    };
    // 80 x 40 read at a quarter is 20 x 10, or 10 x 20 when turned. Columns or rows 2 and 17 lie
    // on either side of the colour boundary at 10.
    for (const Case& c : {Case{1, {20, 10}, {2, 5}, {17, 5}}, Case{3, {20, 10}, {17, 5}, {2, 5}},
                          Case{6, {10, 20}, {5, 2}, {5, 17}}, Case{8, {10, 20}, {5, 17}, {5, 2}}}) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
        const QString path = dir.file(QString("camera%1.jpg").arg(c.orientation));
        ASSERT_TRUE(test::writeFile(path, test::jpegWithOrientation(test::leftRedRightBlue({80, 40}), c.orientation)));
        const QImage reduced = readReducedJpeg(path, 4);
        ASSERT_EQ(reduced.size(), c.size);
        EXPECT_TRUE(near(reduced.pixel(c.redAt), qRgb(255, 0, 0)));
        EXPECT_TRUE(near(reduced.pixel(c.blueAt), qRgb(0, 0, 255)));
    }
    ASSERT_TRUE(test::photoLike({40, 30}).save(dir.file("a.png")));
    // A file that is no JPEG and one that is missing both give a null picture, not an error text.
    EXPECT_TRUE(readReducedJpeg(dir.file("a.png"), 2).isNull());
    EXPECT_TRUE(readReducedJpeg(dir.file("missing.jpg"), 2).isNull());
}

// The reduced read's verdict is the damage check's, kept for the file as it
// stands (path, size, time): asked again, the check answers from it.
TEST(ReadReducedJpeg, TellsTheDamageCheckWhatItFound)
{
    test::TempDir dir;
    const QByteArray whole = test::jpegBytes(test::photoLike({400, 300}));
    struct Case {
        test::JpegState state;
        bool damaged;
    };
    int n = 0;
    for (const Case& c : {Case{test::JpegState::Whole, false}, Case{test::JpegState::Truncated, true},
                          Case{test::JpegState::CorruptMarker, true}}) {
        SCOPED_TRACE(test::nameOf(c.state));
        const QString path = dir.file(QString("r%1.jpg").arg(++n));
        const QByteArray bytes = test::jpegIn(c.state, whole);
        ASSERT_TRUE(test::writeFile(path, bytes));
        EXPECT_FALSE(readReducedJpeg(path, 8).isNull());  // shown as far as it decodes
        // Other bytes of the same length under the same time: only a kept
        // verdict still answers as before.
        QFile file(path);
        // Taken before the file is rewritten, so that the old time can be put back afterwards.
        const QDateTime modified = QFileInfo(path).lastModified();
        // ReadWrite does not cut the file to nothing, so the new bytes overwrite the old in place.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The replacement should be judged the opposite way: a small whole picture where the first
        // file was damaged, a truncated one where it was whole. Zeros pad it to the old length, so
        // path, size and time all stay the same.
        const QByteArray other = (c.damaged ? test::jpegBytes(test::photoLike({40, 30}))
                                            : test::jpegIn(test::JpegState::Truncated, whole))
                                     .leftJustified(bytes.size(), '\0');
        // leftJustified pads but does not shorten, so a replacement longer than the first file
        // would be caught here.
        ASSERT_EQ(other.size(), bytes.size());
        file.write(other);
        ASSERT_TRUE(file.flush());  // before the time is set back, or the write sets it anew
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // Expects the verdict on the first bytes, although the file now holds others. A fresh
        // decode would give the opposite answer and fail the test.
        EXPECT_EQ(isDamagedJpeg(path), c.damaged);
    }
}

}  // namespace
}  // namespace orl::imaging
