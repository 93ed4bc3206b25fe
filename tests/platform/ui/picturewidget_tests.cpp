// The picture widget: how each fit places a picture in its box, and that a
// click on it is its own, with clicks sent through the window system.

#include "platform/ui/clickablelabel.h"
#include "platform/ui/picturewidget.h"
#include "support/realinput.h"
#include "support/tempdir.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace orl::ui {
namespace {

namespace real = orl::test::real;

// 400 x 200, three upright bands: red, green, blue.
QString bandedPicture(const test::TempDir& dir)
{
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 134, 200, Qt::red);
    painter.fillRect(134, 0, 133, 200, Qt::green);
    painter.fillRect(267, 0, 133, 200, Qt::blue);
    painter.end();
    const QString file = dir.file("bands.png");
    image.save(file);
    return file;
}

char colourAt(const QImage& image, QPoint at)
{
    const QColor c = image.pixelColor(at);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return 'r';
    if (c.green() > 200 && c.red() < 60 && c.blue() < 60)
        return 'g';
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
        return 'b';
    if (c.red() < 30 && c.green() < 30 && c.blue() < 30)
        return '-';  // the black ground beside the picture
    return '?';
}

TEST(PictureWidgetFits, EachFitPlacesThePictureInItsBoxAsItPrints)
{
    const test::TempDir dir;
    const QString file = bandedPicture(dir);
    struct Spot {
        QPoint at;
        char colour;
    };
    const struct {
        const char* fit;
        PictureFit mode;
        std::vector<Spot> spots;  // in the 100 x 100 box
    } cases[] = {
        // The whole picture squeezed into the box: three bands top to bottom.
        {"stretch", PictureFit::Stretch, {{{5, 5}, 'r'}, {{30, 50}, 'r'}, {{50, 95}, 'g'}, {{95, 50}, 'b'}}},
        // 100 x 50 in the middle, the ground above and below it.
        {"keep", PictureFit::Keep, {{{50, 10}, '-'}, {{50, 90}, '-'}, {{5, 50}, 'r'}, {{50, 50}, 'g'}, {{95, 50}, 'b'}}},
        // The middle 200 of 400 columns at the box's height: narrow side bands.
        {"cut", PictureFit::Cut, {{{5, 5}, 'r'}, {{30, 50}, 'g'}, {{50, 95}, 'g'}, {{95, 50}, 'b'}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fit);
        PictureWidget widget(c.mode);
        widget.setAutoFillBackground(true);
        QPalette ground = widget.palette();
        ground.setColor(QPalette::Window, Qt::black);
        widget.setPalette(ground);
        widget.resize(100, 100);
        widget.setFile(file);
        EXPECT_TRUE(widget.showsPicture());
        const QImage painted = widget.grab().toImage();
        for (const Spot& spot : c.spots)
            EXPECT_EQ(colourAt(painted, spot.at), spot.colour) << spot.at.x() << "," << spot.at.y();
    }
}

TEST(PictureWidgetFits, NoFileOrAnUnreadableOneShowsNothing)
{
    const test::TempDir dir;
    QFile broken(dir.file("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    for (const QString& file : {QString(), dir.file("missing.jpg"), dir.file("broken.jpg")}) {
        SCOPED_TRACE(file.toStdString());
        PictureWidget widget(PictureFit::Keep);
        widget.resize(100, 100);
        widget.setFile(file);
        EXPECT_FALSE(widget.showsPicture());
    }
}

TEST(PictureWidgetClicks, AClickOnThePictureIsItsOwnAndNotItsHolders)
{
    // The picture lies on a clickable label, which must not answer the same
    // release as a second click.
    ClickableLabel holder("holder");
    holder.setWindowTitle("Picture");
    holder.resize(260, 200);
    PictureWidget picture(PictureFit::Keep, &holder);
    picture.setGeometry(10, 10, 120, 90);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    int left = 0, right = 0, held = 0;
    QObject::connect(&picture, &PictureWidget::clicked, [&] { ++left; });
    QObject::connect(&picture, &PictureWidget::rightClicked, [&] { ++right; });
    QObject::connect(&holder, &ClickableLabel::clicked, [&] { ++held; });

    EXPECT_TRUE(real::click(&picture, QPoint(20, 20)));
    EXPECT_EQ(std::tuple(left, right, held), std::tuple(1, 0, 0)) << "a left click";

    QTest::mouseClick(holder.windowHandle(), Qt::RightButton, Qt::NoModifier, picture.mapTo(&holder, QPoint(20, 20)));
    EXPECT_EQ(std::tuple(left, right, held), std::tuple(1, 1, 0)) << "a right click";

    EXPECT_TRUE(real::click(&holder, QPoint(200, 150)));
    EXPECT_EQ(std::tuple(left, right, held), std::tuple(1, 1, 1)) << "a click beside the picture is the holder's";
}

}  // namespace
}  // namespace orl::ui
