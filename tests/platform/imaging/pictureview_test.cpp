#include "platform/imaging/pictureview.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPromise>
#include <QSignalSpy>
#include <QThread>
#include <QtConcurrent/QtConcurrent>
#include <gtest/gtest.h>

namespace orl::imaging {
namespace {

// Four quadrants in four colours.
QImage quadrants(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, size.width() - w, h, Qt::green);
    p.fillRect(0, h, w, size.height() - h, Qt::blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, Qt::black);
    return img;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

TEST(PictureView, ClientAreaLiesInsideTheBorder)
{
    PictureView view({80, 60});
    EXPECT_EQ(view.size(), QSize(82, 62));
    EXPECT_EQ(view.contentsRect(), QRect(1, 1, 80, 60));
    view.setPicture(quadrants({160, 120}));
    EXPECT_EQ(view.toPicture({1, 1}), QPointF(0, 0));
    EXPECT_EQ(view.toPicture({81, 61}), QPointF(160, 120));
}

TEST(PictureView, CropIsWhatTheClientAreaShows)
{
    PictureView view({80, 60});
    view.setPicture(quadrants({160, 120}));
    EXPECT_EQ(view.crop(), view.picture());
    view.zoomBy(6);               // doubled: shown at the picture's own 160x120
    view.scrollBy(-1000, -1000);  // its top-left quarter in view
    const QImage crop = view.crop();
    EXPECT_EQ(crop.size(), QSize(80, 60));
    EXPECT_TRUE(crop == view.picture().copy(0, 0, 80, 60));
    // The part shown, without a copy, is the same pixels.
    EXPECT_TRUE(view.visiblePart() == crop);
    view.scrollBy(1000, 1000);
    EXPECT_TRUE(view.visiblePart() == view.picture().copy(80, 60, 80, 60));
}

TEST(PictureView, PaintsThePictureAndPaleYellowAround)
{
    PictureView view({80, 60});
    view.setPicture(quadrants({160, 60}));  // fitted 80x30, centred: bands at top and bottom
    const QImage shot = view.grab().toImage();
    const QPoint client(1, 1);
    EXPECT_EQ(shot.pixel(client + QPoint(40, 5)), PictureView::kBackground);
    EXPECT_EQ(shot.pixel(client + QPoint(40, 55)), PictureView::kBackground);
    EXPECT_EQ(shot.pixel(client + QPoint(10, 20)), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(client + QPoint(70, 40)), qRgb(0, 0, 0));

    view.zoomBy(12);  // 4x: the middle of the picture fills the view
    view.scrollBy(1000, 1000);
    const QImage zoomed = view.grab().toImage();
    EXPECT_EQ(zoomed.pixel(client + QPoint(40, 30)), qRgb(0, 0, 0));
}

TEST(PictureView, SuspendedChangesRepaintOnceAtTheEnd)
{
    PictureView view({80, 60});
    view.setPicture(quadrants({160, 120}));
    view.show();
    QApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);
    {
        RepaintSuspension suspension(view);
        view.setPicture(quadrants({100, 100}));
        view.changePicture([](QImage& img) { img.invertPixels(); });
        view.zoomBy(2);
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, 0);
    }
    EXPECT_EQ(counter.paints, 1);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

QImage filled(QSize size, QRgb colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// While the whole picture is read, the view paints its stand-in, already in
// the whole picture's geometry; once it is there the whole picture is painted
// wherever the stand-in has too few pixels, and only there.
TEST(PictureView, AStandInIsPaintedUntilTheWholePictureCanDoBetter)
{
    const QRgb green = qRgb(0, 200, 0);
    const QPoint client(1, 1);
    struct Case {
        const char* what;
        QSize standIn;
        QRgb atFitOnceRead;  // the top-left quadrant once the picture is there
    };
    for (const Case& c : {Case{"stand-in coarser than the view", {40, 30}, qRgb(255, 0, 0)},
                          Case{"stand-in covering the fitted view", {160, 120}, green}}) {
        SCOPED_TRACE(c.what);
        PictureView view({80, 60});
        QPromise<LoadedPicture> whole;
        whole.start();
        view.setPicture(filled(c.standIn, green), {320, 240}, whole.future());
        EXPECT_TRUE(view.hasPicture());
        EXPECT_EQ(view.geometry().pictureSize(), QSize(320, 240));
        EXPECT_EQ(view.displayedSize(), QSize(80, 60));
        EXPECT_EQ(view.grab().toImage().pixel(client + QPoint(10, 10)), green);

        QSignalSpy read(&view, &PictureView::wholePictureRead);
        whole.addResult(LoadedPicture{quadrants({320, 240}), {}});
        whole.finish();
        QApplication::processEvents();
        EXPECT_EQ(read.count(), 1);
        EXPECT_EQ(view.grab().toImage().pixel(client + QPoint(10, 10)), c.atFitOnceRead);
        // Four times the fitted scale: the picture's own pixels, more than any stand-in has.
        view.zoomBy(12);
        view.scrollBy(-1000, -1000);
        EXPECT_EQ(view.grab().toImage().pixel(client + QPoint(10, 10)), qRgb(255, 0, 0));
    }
}

// The picture, the crop and the changes are the whole picture's, even when
// asked for before it is read: they wait for it.
TEST(PictureView, ThePictureTheCropAndChangesWaitForTheWholePicture)
{
    const QImage picture = quadrants({320, 240});
    auto later = [picture] {
        QThread::msleep(50);
        return LoadedPicture{picture, {}};
    };
    {
        PictureView view({80, 60});
        view.setPicture(filled({40, 30}, qRgb(0, 200, 0)), {320, 240}, QtConcurrent::run(later));
        EXPECT_TRUE(view.crop() == picture);
    }
    {
        PictureView view({80, 60});
        view.setPicture(filled({40, 30}, qRgb(0, 200, 0)), {320, 240}, QtConcurrent::run(later));
        EXPECT_TRUE(view.picture() == picture);
    }
    {
        PictureView view({80, 60});
        view.setPicture(filled({40, 30}, qRgb(0, 200, 0)), {320, 240}, QtConcurrent::run(later));
        view.changePicture([](QImage& img) { img.invertPixels(); });
        QImage inverted = picture;
        inverted.invertPixels();
        EXPECT_TRUE(view.picture() == inverted);
        // The stand-in is of the picture before the change: it is not painted again.
        EXPECT_EQ(view.grab().toImage().pixel(QPoint(11, 11)), qRgb(0, 255, 255));
    }
}

TEST(PictureView, APictureThatCannotBeReadAfterAllLeavesNoPicture)
{
    PictureView view({80, 60});
    QPromise<LoadedPicture> whole;
    whole.start();
    view.setPicture(filled({40, 30}, qRgb(0, 200, 0)), {320, 240}, whole.future());
    QSignalSpy read(&view, &PictureView::wholePictureRead);
    whole.addResult(LoadedPicture{{}, "cannot be read"});
    whole.finish();
    QApplication::processEvents();
    EXPECT_EQ(read.count(), 1);
    EXPECT_FALSE(view.hasPicture());
    EXPECT_TRUE(view.displayedSize().isEmpty());
    EXPECT_TRUE(view.crop().isNull());
    EXPECT_EQ(view.grab().toImage().pixel(QPoint(11, 11)), PictureView::kBackground);
}

// A picture set while another is still read replaces it for good.
TEST(PictureView, APictureSetWhileAnotherIsReadReplacesIt)
{
    PictureView view({80, 60});
    QPromise<LoadedPicture> whole;
    whole.start();
    view.setPicture(filled({40, 30}, qRgb(0, 200, 0)), {320, 240}, whole.future());
    const QImage next = quadrants({160, 120});
    view.setPicture(next);
    whole.addResult(LoadedPicture{filled({320, 240}, qRgb(0, 0, 255)), {}});
    whole.finish();
    QApplication::processEvents();
    EXPECT_TRUE(view.picture() == next);
    EXPECT_EQ(view.geometry().pictureSize(), QSize(160, 120));
}

}  // namespace
}  // namespace orl::imaging
