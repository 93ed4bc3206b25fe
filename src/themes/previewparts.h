#pragma once
// The pieces the editors' previews and swatches are made of. Each can be
// clicked (the editors turn clicks into colour or picture picks) and is
// found by its objectName.

#include "platform/ui/clickablelabel.h"
#include "platform/ui/picturewidget.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace orl::themes {

// A filled area: a swatch, a background, a frame, a rectangle with rounded
// corners, or a thin line drawn along its middle.
class ColourBox : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Fill, Line };

    explicit ColourBox(const QString& objectName, QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    void setOutline(const QColor& colour, int width);
    QColor outlineColour() const { return outline_; }
    // 0 square corners .. 99 a full ellipse.
    void setCurvature(int curvature);
    void setShape(Shape shape);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor colour_;
    QColor outline_;
    int outlineWidth_ = 0;
    int curvature_ = 0;
    Shape shape_ = Shape::Fill;
};

// A picture file shown stretched to fill the box; empty when there is none
// or it cannot be read.
class PictureBox : public ui::PictureWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& objectName, QWidget* parent = nullptr);

protected:
    QImage readPicture(const QString& file) const override;
};

// A text in a colour and typeface; its size is the preview's own.
class SampleText : public ui::ClickableLabel {
    Q_OBJECT
public:
    SampleText(const QString& objectName, int pointSize, QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    QColor colour() const;
    void setFace(const QString& face);
    QString face() const;
};

}  // namespace orl::themes
