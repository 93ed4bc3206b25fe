/*
 * Lays out a page of fixed size from child widgets, where each one lies above those created before
 * it: background, border, picture, title, message. The flags given at construction decide whether
 * the border and the message parts exist. Absent parts stay null, so users of the public pointers
 * must test them.
 */
#include "themes/productpreview.h"

#include "themes/previewparts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace orl::themes {

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 440;
// A message rectangle's corners: 0 square .. 99 a full ellipse.
constexpr int kMessageCurvature = 20;

}  // namespace

ProductPreview::ProductPreview(Parts parts, QWidget* parent) : QWidget(parent)
{
    setObjectName("preview");
    setFixedSize(kWidth, kHeight);

    backgroundArea = new ColourBox("backgroundArea", this);
    backgroundArea->setGeometry(0, 0, kWidth, kHeight);
    backgroundPicture = new PictureBox("backgroundPicture", this);
    backgroundPicture->setGeometry(0, 0, kWidth, kHeight);

    // With a message the picture is 280 by 200, leaving room below it; without one it is 300 by
    // 270.
    const QRect picture = parts.message ? QRect(50, 24, kWidth - 100, 200) : QRect(40, 24, kWidth - 80, 270);
    if (parts.pictureBorder) {
        pictureBorder = new ColourBox("pictureBorder", this);
        // A picture of 280 by 200 gets a box of 296 by 216, of which 8 pixels show on each side.
        pictureBorder->setGeometry(picture.adjusted(-8, -8, 8, 8));
    }
    samplePicture = new PictureBox("samplePicture", this);
    samplePicture->setGeometry(picture);
    samplePicture->setCursor(Qt::ArrowCursor);

    title = new SampleText("titleText", 16, this);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    // On a card the picture's bottom is 223, so the title starts at 239 and ends before the
    // message rectangle at 300.
    title->setGeometry(20, picture.bottom() + 16, kWidth - 40, parts.message ? 40 : 90);

    if (parts.message) {
        messageRectangle = new ColourBox("messageRectangle", this);
        messageRectangle->setCurvature(kMessageCurvature);
        messageRectangle->setGeometry(40, 300, kWidth - 80, 120);
        message = new QPlainTextEdit(this);
        message->setObjectName("messageText");
        message->setGeometry(56, 312, kWidth - 112, 96);
        message->setFrameShape(QFrame::NoFrame);
        message->setStyleSheet("QPlainTextEdit { background: transparent; }");
        message->viewport()->setAutoFillBackground(false);
        message->viewport()->setCursor(Qt::PointingHandCursor);
        // A plain text edit receives its mouse events on the viewport, so a filter on the edit
        // itself would miss the clicks.
        message->viewport()->installEventFilter(this);
    }
}

void ProductPreview::setMessageColour(const QColor& colour)
{
    if (!message)
        return;
    QPalette p = message->palette();
    p.setColor(QPalette::Text, colour);
    message->setPalette(p);
}

void ProductPreview::setMessageFace(const QString& face)
{
    if (!message)
        return;
    QFont f = message->font();
    f.setFamily(face);
    f.setPointSize(11);
    message->setFont(f);
}

bool ProductPreview::eventFilter(QObject* watched, QEvent* e)
{
    if (message && watched == message->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        emit messageClicked();
    // The click is reported but not swallowed, so the edit box still handles it.
    return QWidget::eventFilter(watched, e);
}

}  // namespace orl::themes
