#pragma once
// A picture slot of a designer page: the picture (a scaled copy, stretched
// to the slot or fitted inside it) and, over it, the hint "Click Here To
// Select Image". A click on either is the slot's one click. The slot shows
// what it is told; the designer decides the path and whether the hint shows.
//
// The picture is named "Image<n>" and the hint "Label<n>" unless the
// designer names them otherwise.

#include "designer/picturecopies.h"
#include "platform/ui/picturewidget.h"

#include <QString>

class QLabel;

namespace orl::designer {

inline const QString kSlotHint = QStringLiteral("Click Here To Select Image");

class PictureSlot : public ui::PictureWidget {
    Q_OBJECT
public:
    PictureSlot(int number, Fit fit, QWidget* parent = nullptr);
    ~PictureSlot() override;

    int number() const { return number_; }
    void setNames(const QString& pictureName, const QString& hintName);

    // The native file shown, "" for none (an empty slot, or a missing file).
    // The file already shown keeps its picture.
    void setFile(const QString& file);
    // What the slot asks of its picture's copy: its size on screen.
    CopyNeed copyNeed() const;

    void setHintVisible(bool on);
    bool hintVisible() const;
    QLabel* hint() const { return hint_; }

signals:
    // The slot's one click, on the picture or on the hint.
    void clicked(int number);

protected:
    QImage readPicture(const QString& file) const override;
    bool readsWhilePainting(const QString& file) const override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeHint();

    int number_;
    QLabel* hint_ = nullptr;
    QString held_;  // the file whose copy this slot keeps held

};

}  // namespace orl::designer
