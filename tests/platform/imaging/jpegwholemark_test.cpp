#include "platform/imaging/jpegwholemark.h"
#include "platform/imaging/fixtures.h"
#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/jpegwriter.h"
#include "support/tempdir.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <gtest/gtest.h>
#include <zlib.h>

namespace orl::imaging {
namespace {

constexpr int kMarkAt = test::kWholeMarkAt;
constexpr int kMarkSize = test::kWholeMarkSize;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

// A picture saved as the picture dialogs save theirs, and its file's bytes.
struct Saved {
    QImage picture = test::photoLike({600, 450});
    QByteArray bytes;
};

Saved savedPicture(const test::TempDir& dir)
{
    Saved saved;
    const QString path = dir.file("saved.jpg");
    EXPECT_TRUE(saveJpeg(saved.picture, path, 8).ok());
    saved.bytes = readAll(path);
    return saved;
}

// The first byte of the picture's coded data.
int codedDataStart(const QByteArray& jpeg)
{
    const int scan = int(jpeg.indexOf(QByteArray("\xff\xda", 2)));
    return scan + 2 + ((uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]));
}

std::optional<QString> damageOfFile(const test::TempDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.file(name);
    EXPECT_TRUE(test::writeFile(path, bytes));
    return jpegDamage(path);
}

// A byte of the coded data made a marker's first byte: the decoder meets a
// marker where none belongs.
QByteArray withAStrayMarker(QByteArray jpeg)
{
    int at = codedDataStart(jpeg) + (int(jpeg.size()) - codedDataStart(jpeg)) / 2;
    while (uchar(jpeg[at - 1]) == 0xff || uchar(jpeg[at]) == 0xff || uchar(jpeg[at + 1]) == 0x00)
        ++at;
    jpeg[at] = char(0xff);
    return jpeg;
}

// A bit of the coded data flipped where the file still decodes without a
// warning (a coefficient's value changed, the code still in step), as a
// file without the mark is judged.
std::optional<QByteArray> withAHarmlessFlip(const test::TempDir& dir, const QByteArray& marked)
{
    const int start = codedDataStart(marked);
    for (int at = start + (int(marked.size()) - start) / 3; at < marked.size() - 2; at += 97) {
        QByteArray flipped = marked;
        flipped[at] = char(uchar(flipped[at]) ^ 0x01);
        if (uchar(marked[at - 1]) == 0xff || uchar(marked[at]) >= 0xfe)
            continue;
        if (!damageOfFile(dir, QString("probe%1.jpg").arg(at), test::withoutWholeMark(flipped)))
            return flipped;
    }
    return std::nullopt;
}

TEST(WholeMark, TheWriterPutsItsMarkBehindTheHeaderAndChangesNothingElse)
{
    test::TempDir dir;
    const Saved saved = savedPicture(dir);
    const QByteArray& bytes = saved.bytes;
    EXPECT_EQ(bytes.left(4), QByteArray("\xff\xd8\xff\xe0", 4));
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5)) << "the JFIF header stays first";
    EXPECT_EQ(bytes.mid(kMarkAt, 4), QByteArray("\xff\xef\x00\x18", 4)) << "an application segment of 26 bytes";
    EXPECT_LE(kMarkSize, 30);
    const QByteArray rest = test::withoutWholeMark(bytes);
    EXPECT_EQ(rest, test::jpegBytes(saved.picture, jpegQuality(8))) << "else the encoder's bytes";
    EXPECT_EQ(bigEndian32(bytes, kMarkAt + kMarkSize - 4), quint32(bytes.size() - kMarkAt - kMarkSize));
    EXPECT_EQ(bigEndian32(bytes, kMarkAt + kMarkSize - 8),
              quint32(crc32(0L, reinterpret_cast<const Bytef*>(rest.constData()), uInt(rest.size()))));
    EXPECT_TRUE(isWholeAsMarked(dir.file("saved.jpg")));
}

// Other readers skip the mark: the toolkit's reader, libjpeg and PIL see
// the picture the file holds without it, pixel for pixel.
TEST(WholeMark, AMarkedFileReadsAsTheSamePictureWithoutIt)
{
    test::TempDir dir;
    const Saved saved = savedPicture(dir);
    const QString marked = dir.file("saved.jpg");
    const QString plain = dir.file("plain.jpg");
    ASSERT_TRUE(test::writeFile(plain, test::withoutWholeMark(saved.bytes)));

    QImageReader reader(marked);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(600, 450));
    const QImage byToolkit = reader.read();
    ASSERT_FALSE(byToolkit.isNull()) << reader.errorString().toStdString();
    EXPECT_TRUE(byToolkit == QImage(plain));
    EXPECT_TRUE(readReducedJpeg(marked, 1) == readReducedJpeg(plain, 1));

    QProcess pil;
    pil.start("/usr/bin/python3",
              {"-c",
               "import sys, hashlib\n"
               "from PIL import Image\n"
               "for f in sys.argv[1:]:\n"
               "    im = Image.open(f); im.load()\n"
               "    print(im.format, im.size, im.mode, hashlib.sha1(im.tobytes()).hexdigest())\n",
               marked, plain});
    ASSERT_TRUE(pil.waitForFinished(30000));
    ASSERT_EQ(pil.exitCode(), 0) << pil.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(pil.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("JPEG (600, 450) RGB")) << lines[0].toStdString();
    EXPECT_EQ(lines[0], lines[1]);
}

// A file the program saved is known whole by its mark, in any process (a
// copy under a new name, of which nothing is known yet); any other file,
// and one whose bytes are no longer as written, is decoded as it always
// was, and the decode gives the verdict: a mismatch alone is no damage.
TEST(WholeMark, TheDamageCheckTakesTheMarkOnlyForAFileAsWritten)
{
    test::TempDir dir;
    const Saved saved = savedPicture(dir);
    const QByteArray& bytes = saved.bytes;
    const std::optional<QByteArray> harmlessFlip = withAHarmlessFlip(dir, bytes);
    ASSERT_TRUE(harmlessFlip.has_value()) << "no flip of the coded data that decodes cleanly";
    auto changed = [&bytes](int at, char to) {
        QByteArray b = bytes;
        b[at] = to;
        return b;
    };
    const QByteArray plain = test::jpegBytes(saved.picture, jpegQuality(8));

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;  // "" when whole
        bool decoded;
    };
    const Case cases[] = {
        {"as saved", bytes, "", false},
        {"cut short", bytes.left(bytes.size() * 2 / 3), "the file ends before the picture does", true},
        {"a stray marker in the coded data", withAStrayMarker(bytes), "part of its data is corrupt", true},
        {"a bit of the coded data flipped, still decoding cleanly", *harmlessFlip, "", true},
        {"a letter of the mark's name changed", changed(kMarkAt + 6, 'o'), "", true},
        {"a byte of the mark's CRC changed", changed(kMarkAt + 18, char(bytes[kMarkAt + 18] ^ 0x10)), "", true},
        {"a byte of the mark's length changed", changed(kMarkAt + 25, char(bytes[kMarkAt + 25] ^ 0x01)), "", true},
        {"the mark's marker byte lost", changed(kMarkAt, 0x00), "part of its data is corrupt", true},
        {"bytes added after its end", bytes + "trailing", "", true},
        {"another program's file", plain, "", true},
        {"another program's file, cut short", plain.left(plain.size() * 2 / 3), "the file ends before the picture does",
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        const quint64 decodesBefore = jpegsDecodedForDamage();
        const std::optional<QString> damage = damageOfFile(dir, QString("c%1.jpg").arg(n), c.bytes);
        EXPECT_EQ(damage.value_or(""), c.says);
        EXPECT_EQ(jpegsDecodedForDamage() - decodesBefore, c.decoded ? 1u : 0u);
        // The same for a page's check on a thread of the pool.
        const QString later = dir.file(QString("l%1.jpg").arg(n));
        ASSERT_TRUE(test::writeFile(later, c.bytes));
        EXPECT_EQ(jpegDamageLater(later).result(), damage);
        EXPECT_EQ(jpegsDecodedForDamage() - decodesBefore, c.decoded ? 2u : 0u);
        // And as a file without the mark is judged.
        if (c.decoded && c.bytes.mid(kMarkAt, 4) == bytes.mid(kMarkAt, 4))
            EXPECT_EQ(damageOfFile(dir, QString("u%1.jpg").arg(n), test::withoutWholeMark(c.bytes)), damage);
    }
}

}  // namespace
}  // namespace orl::imaging
