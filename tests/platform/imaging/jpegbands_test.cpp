#include "platform/imaging/jpegbands.h"
#include "platform/imaging/fixtures.h"
#include "platform/imaging/jpegintegrity.h"
#include "support/tempdir.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

namespace orl::imaging {
namespace {

QImage decoded(const QByteArray& jpeg)
{
    return QImage::fromData(jpeg, "jpeg").convertToFormat(QImage::Format_RGB32);
}

int countOf(const QByteArray& jpeg, QByteArray marker) { return int(jpeg.count(marker)); }

// Bands of whole MCU rows, an uneven last band, a width that is no multiple
// of the MCU's, both qualities the dialogs use: the joined file decodes to
// exactly what the picture encoded in one piece decodes to.
TEST(JpegBands, DecodeToThePixelsOfTheWholeEncode)
{
    struct Case {
        QSize size;
        int quality;
        int bands;
        int restarts;  // markers between the bands
    };
    const Case cases[] = {
        {{640, 1024}, 80, 2, 1},
        {{1001, 1237}, 98, 3, 2},
        {{777, 2900}, 80, 11, 10},  // more than eight bands: the markers count round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " q" << c.quality);
        const QImage picture = test::photoLike(c.size);
        const QByteArray banded = encodeJpegInBands(picture, c.quality, c.bands);
        const QByteArray whole = test::jpegBytes(picture, c.quality);
        ASSERT_FALSE(banded.isEmpty());
        EXPECT_NE(banded, whole);
        EXPECT_EQ(countOf(banded, QByteArray("\xff\xdd", 2)), 1);  // the restart interval, once
        int restarts = 0;
        for (int m = 0; m < 8; ++m)
            restarts += countOf(banded, QByteArray("\xff", 1) + char(0xd0 + m));
        EXPECT_EQ(restarts, c.restarts);
        EXPECT_TRUE(decoded(banded) == decoded(whole));
    }
}

TEST(JpegBands, TheFileIsWholeForEveryReader)
{
    orl::test::TempDir dir;
    const QString path = dir.file("banded.jpg");
    const QImage picture = test::photoLike({1200, 1600});
    const QByteArray banded = encodeJpegInBands(picture, 80, 4);
    ASSERT_TRUE(orl::test::writeFile(path, banded));
    EXPECT_EQ(jpegDamage(path), std::nullopt);
    EXPECT_EQ(QImageReader(path).size(), QSize(1200, 1600));
    EXPECT_EQ(readReducedJpeg(path, 8).size(), QSize(150, 200));
    // Cut short, it is damaged as any JPEG would be.
    ASSERT_TRUE(orl::test::writeFile(path, banded.left(banded.size() * 2 / 3)));
    EXPECT_NE(jpegDamage(path), std::nullopt);
}

TEST(JpegBands, ASmallPictureIsWrittenInOnePiece)
{
    for (const QSize size : {QSize(120, 90), QSize(2000, 500)}) {
        const QImage picture = test::photoLike(size);
        EXPECT_EQ(encodeJpegInBands(picture, 80, 8), test::jpegBytes(picture, 80));
    }
}

}  // namespace
}  // namespace orl::imaging
