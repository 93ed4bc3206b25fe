#pragma once
// The live preview of the card, book and poster theme editors: the product's
// sample picture in its border on the background colour or picture, its
// title or caption, and on cards the message on its rounded rectangle.

#include <QWidget>

class QPlainTextEdit;

namespace orl::themes {

class ColourBox;
class PictureBox;
class SampleText;

class ProductPreview : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        bool pictureBorder;  // the poster's preview has none
        bool message;        // the card's message on its rectangle
    };
    ProductPreview(Parts parts, QWidget* parent = nullptr);

    ColourBox* backgroundArea;
    PictureBox* backgroundPicture;
    ColourBox* pictureBorder = nullptr;
    PictureBox* samplePicture;
    SampleText* title;
    ColourBox* messageRectangle = nullptr;
    QPlainTextEdit* message = nullptr;

    // The message box is an edit box; a click on it is a colour pick.
    void setMessageColour(const QColor& colour);
    void setMessageFace(const QString& face);

signals:
    void messageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace orl::themes
