#include "platform/imaging/pictureview.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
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

}  // namespace
}  // namespace orl::imaging
