// A large photo is shown from a copy read at a reduced scale while the
// photo itself is read; what is zoomed, changed and saved is the photo at
// its own resolution.
#include "dialogfixture.h"

#include <QImageReader>

namespace orl::pictures::test {
namespace {

using K = PictureDialogKind;

// Columns two pixels wide, black and white: detail that a reduced copy
// cannot hold (it comes out grey).
QImage stripes(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return img;
}

// The gate and the zoom steps go by the photo's own size, as for a photo
// of its shape read whole; Save crops the photo itself.
TEST_F(PictureDialogTest, ALargePhotoIsZoomedAndSavedAtItsOwnResolution)
{
    const QImage source = stripes({3200, 2400});
    PictureDialog* large = open(K::editimagelookup, pictureFrom("large.jpg", source));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->view().geometry().pictureSize(), source.size());
    PictureDialog* small = open(K::editimagelookup, picture("small.jpg", {800, 600}),
                                "projectimages\\Ann_02Image02.jpg");
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(services.messageTexts().isEmpty());
    for (int step = 0; step <= 3; ++step) {
        SCOPED_TRACE(testing::Message() << step << " zoom steps");
        EXPECT_EQ(large->view().displayedSize(), small->view().displayedSize());
        EXPECT_EQ(saveEnabled(large), saveEnabled(small));
        EXPECT_EQ(shown(large, "zoomNotice"), shown(small, "zoomNotice"));
        click(large, "zoomIn");
        click(small, "zoomIn");
    }
    ASSERT_TRUE(saveEnabled(large));
    const QRect visible = large->view().geometry().visiblePictureRect();
    EXPECT_GT(visible.width(), 1000);
    click(large, "save");
    settle();

    const QImage saved(targetFile());
    ASSERT_EQ(saved.size(), visible.size());
    EXPECT_LT(meanDifference(saved, source.copy(visible)), 40.0);
}

TEST_F(PictureDialogTest, EffectsAndResetWorkOnALargePhotoAtItsOwnResolution)
{
    const QString file = pictureFrom("large.jpg", orl::test::photoLike({3300, 2400}));
    PictureDialog* d = open(K::editimagelookup, file);
    ASSERT_NE(d, nullptr);
    const QImage whole = QImage(file).convertToFormat(QImage::Format_RGB32);
    click(d, "sepia");
    EXPECT_EQ(d->view().picture().size(), whole.size());
    EXPECT_FALSE(d->view().picture() == whole);
    click(d, "reset");
    EXPECT_TRUE(d->view().picture() == whole);
}

// Shown at once from its stand-in, a damaged photo is told and taken away
// as soon as it is read whole, and nothing of it can be saved.
TEST_F(PictureDialogTest, ADamagedLargePhotoIsToldAndCannotBeSaved)
{
    const QString file = dir.file("cut.jpg");
    ASSERT_TRUE(orl::test::writeFile(
        file, orl::test::jpegIn(orl::test::JpegState::Truncated, orl::test::jpegBytes(orl::test::photoLike({3200, 2400})))));
    PictureDialog* d = open(K::editimagelookup, file);
    ASSERT_NE(d, nullptr);
    click(d, "save");  // before the photo is read whole: waits for it, writes nothing
    settle();
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().at(0).contains("\"cut.jpg\" is damaged"));
    EXPECT_FALSE(d->view().hasPicture());
    EXPECT_FALSE(saveEnabled(d));
    EXPECT_FALSE(QFile::exists(targetFile()));
    EXPECT_EQ(formran(), false);
}

}  // namespace
}  // namespace orl::pictures::test
