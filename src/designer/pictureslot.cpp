#include "designer/pictureslot.h"

#include "platform/ui/clickablelabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace orl::designer {

PictureSlot::PictureSlot(int number, Fit fit, QWidget* parent) : QWidget(parent), number_(number), fit_(fit)
{
    setCursor(Qt::PointingHandCursor);
    auto* hint = new ui::ClickableLabel(kSlotHint, this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet("QLabel { color: #202020; background: rgba(255,255,255,170); padding: 2px; }");
    connect(hint, &ui::ClickableLabel::clicked, this, [this] { emit clicked(number_); });
    connect(&CopyNotifier::instance(), &CopyNotifier::copyRead, this, [this](const QString& file) {
        if (file == file_) {
            drawnFor_ = {};
            update();
        }
    });
    hint_ = hint;
    setNames(QStringLiteral("Image%1").arg(number), QStringLiteral("Label%1").arg(number));
}

void PictureSlot::setNames(const QString& pictureName, const QString& hintName)
{
    setObjectName(pictureName);
    hint_->setObjectName(hintName);
}

void PictureSlot::setFile(const QString& file)
{
    if (file == file_ && !drawn_.isNull())
        return;
    file_ = file;
    drawn_ = {};
    drawnFor_ = {};
    update();
}

bool PictureSlot::showsPicture() const { return !shownImage().isNull(); }

void PictureSlot::setHintVisible(bool on) { hint_->setVisible(on); }
bool PictureSlot::hintVisible() const { return !hint_->isHidden(); }

QImage PictureSlot::shownImage() const
{
    // Read when first needed: the slots of hidden pages cost nothing.
    if (drawnFor_ != size()) {
        drawn_ = copyFor(file_, size(), fit_);
        drawnFor_ = size();
    }
    return drawn_;
}

void PictureSlot::paintEvent(QPaintEvent*)
{
    // A copy not read yet is read on a worker; the slot paints when it is there.
    if (drawnFor_ != size() && !file_.isEmpty() && keptCopy(file_).isNull()) {
        readInBackground(file_);
        return;
    }
    const QImage image = shownImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    const QPoint at((width() - image.width()) / 2, (height() - image.height()) / 2);
    painter.drawImage(at, image);
}

void PictureSlot::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked(number_);
}

void PictureSlot::resizeEvent(QResizeEvent*)
{
    drawnFor_ = {};
    placeHint();
}

void PictureSlot::placeHint()
{
    const int w = std::min(width(), std::max(60, width() * 3 / 4));
    const int h = std::min(height(), hint_->heightForWidth(w) > 0 ? hint_->heightForWidth(w) + 4 : 36);
    hint_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

}  // namespace orl::designer
