#pragma once
// A picture file shown in a box: stretched to the box, fitted inside it with
// its proportions kept, or filling it with its proportions kept and cut at
// the sides that stand out, centred. The picture is read when first painted
// or asked for, at about the box's size (a camera photo is never held whole),
// and again when the file is set or the box changes size.
//
// A left click is clicked(), a right click rightClicked(), each on release
// inside the box. The release is the widget's own: a clickable widget under
// it must not take the same release as a second click.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace orl::ui {

enum class PictureFit { Stretch, Keep, Cut };

// `file` decoded for a box of `box` pixels as `fit` draws it into the box;
// null for a file that cannot be read or an empty box.
QImage readPictureFor(const QString& file, QSize box, PictureFit fit);
// The picture scaled to fill `box` and its middle cut out, as print cuts it.
QImage cutToBox(const QImage& image, QSize box);

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(PictureFit fit, QWidget* parent = nullptr);

    PictureFit fit() const { return fit_; }

    // A native path; "" shows nothing, as does a file that cannot be read.
    void setFile(const QString& nativePath);
    QString file() const { return file_; }
    bool showsPicture() const { return !shownImage().isNull(); }
    // Whether the picture for the present size is read (and so painted, or
    // about to be), without reading it.
    bool pictureRead() const { return shownFor_ == size() && !shown_.isNull(); }
    // The picture as the widget paints it now.
    QImage shownImage() const;

signals:
    void clicked();
    void rightClicked();

protected:
    // The picture of `file` for the widget's present size. By default it is
    // decoded at that size in the screen's pixels.
    virtual QImage readPicture(const QString& file) const;
    // Whether `file` can be read while painting. One that cannot is read
    // elsewhere, and the widget is told with forgetShownPicture().
    virtual bool readsWhilePainting(const QString& file) const;
    // The next paint reads the picture again.
    void forgetShownPicture();
    // Whether a picture was read since the file was set.
    bool holdsPicture() const { return !shown_.isNull(); }

    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    PictureFit fit_;
    QString file_;
    mutable QImage shown_;
    mutable QSize shownFor_;  // the widget's size when shown_ was read
};

}  // namespace orl::ui
