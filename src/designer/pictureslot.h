#pragma once
// A picture slot of a designer page: the picture (a scaled copy, stretched
// to the slot or fitted inside it) and, over it, the hint "Click Here To
// Select Image". A click on either is the slot's one click. The slot shows
// what it is told; the designer decides the path and whether the hint shows.
//
// The picture is named "Image<n>" and the hint "Label<n>" unless the
// designer names them otherwise.

#include "designer/picturecopies.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace orl::designer {

inline const QString kSlotHint = QStringLiteral("Click Here To Select Image");

class PictureSlot : public QWidget {
    Q_OBJECT
public:
    PictureSlot(int number, Fit fit, QWidget* parent = nullptr);

    int number() const { return number_; }
    void setNames(const QString& pictureName, const QString& hintName);

    // The native file shown, "" for none (an empty slot, or a missing file).
    void setFile(const QString& file);
    QString file() const { return file_; }
    bool showsPicture() const;

    void setHintVisible(bool on);
    bool hintVisible() const;
    QLabel* hint() const { return hint_; }

    // The picture as the slot paints it now (for tests and thumbnails).
    QImage shownImage() const;

signals:
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeHint();

    int number_;
    Fit fit_;
    QString file_;
    mutable QImage drawn_;      // the copy at the slot's size, made when first painted
    mutable QSize drawnFor_;
    QLabel* hint_ = nullptr;
};

}  // namespace orl::designer
