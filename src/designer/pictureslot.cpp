/*
 * The slot works from kept copies and leaves the decoding of a missing one to a worker. When no
 * copy is kept, it asks for one in the background and is told through the notifier when the file
 * was read; it then forgets the picture it shows so that a fresh one is taken. A smaller kept copy
 * stands in meanwhile. The slot also holds its file, so the copy stays kept as long as it is
 * shown.
 */
#include "designer/pictureslot.h"

#include "platform/ui/clickablelabel.h"

namespace orl::designer {

PictureSlot::PictureSlot(int number, Fit fit, QWidget* parent) : ui::PictureWidget(fit, parent), number_(number)
{
    setCursor(Qt::PointingHandCursor);
    auto* hint = new ui::ClickableLabel(kSlotHint, this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet("QLabel { color: #202020; background: rgba(255,255,255,170); padding: 2px; }");
    connect(hint, &ui::ClickableLabel::clicked, this, [this] { emit clicked(number_); });
    connect(this, &ui::PictureWidget::clicked, this, [this] { emit clicked(number_); });
    // The slot is the connection's context, so the connection ends with the slot although the
    // notifier lives on.
    connect(&CopyNotifier::instance(), &CopyNotifier::copyRead, this, [this](const QString& read) {
        if (read == file())
            forgetShownPicture();
    });
    // Must be set before setNames, which writes through it.
    hint_ = hint;
    setNames(QStringLiteral("Image%1").arg(number), QStringLiteral("Label%1").arg(number));
}

void PictureSlot::setNames(const QString& pictureName, const QString& hintName)
{
    setObjectName(pictureName);
    hint_->setObjectName(hintName);
}

PictureSlot::~PictureSlot() { releaseFromSlot(held_); }

void PictureSlot::setFile(const QString& file)
{
    // Each hold taken here is given back by one release, at the next change of file or in the
    // destructor.
    if (file != held_) {
        holdForSlot(file);
        releaseFromSlot(held_);
        held_ = file;
    }
    if (file == this->file() && holdsPicture())
        return;
    ui::PictureWidget::setFile(file);
}

void PictureSlot::setHintVisible(bool on) { hint_->setVisible(on); }
bool PictureSlot::hintVisible() const { return !hint_->isHidden(); }

// In screen pixels: a slot of 300 by 200 at a ratio of 1.5 asks for 450 by 300.
CopyNeed PictureSlot::copyNeed() const { return {size() * devicePixelRatioF(), fit()}; }

QImage PictureSlot::readPicture(const QString& file) const
{
    const CopyNeed need = copyNeed();
    const qreal ratio = devicePixelRatioF();
    if (const QImage copy = keptCopy(file, need); !copy.isNull())
        return drawnCopy(copy, size(), fit(), ratio);
    // A smaller copy kept (read for a smaller slot) shows until the one this
    // slot needs is read on a worker.
    if (const QImage smaller = keptCopy(file); !smaller.isNull()) {
        readInBackground(file, need);
        return drawnCopy(smaller, size(), fit(), ratio);
    }
    return copyFor(file, size(), fit(), ratio);
}

// A kept copy of any size will do here; readPicture asks for a larger one if it falls short.
bool PictureSlot::readsWhilePainting(const QString& file) const
{
    // A copy not read yet is read on a worker; the slot paints when it is there.
    if (!keptCopy(file).isNull())
        return true;
    readInBackground(file, copyNeed());
    return false;
}

void PictureSlot::paintEvent(QPaintEvent* e)
{
    ui::PictureWidget::paintEvent(e);
    shownSlotPainted();
}

void PictureSlot::resizeEvent(QResizeEvent* e)
{
    ui::PictureWidget::resizeEvent(e);
    placeHint();
}

void PictureSlot::placeHint()
{
    // Three quarters of the slot's width, at least 60 but no wider than the slot: 200 gives 150,
    // 70 gives 60 and 50 gives 50. The height follows the wrapped text, or is 36 when the label
    // reports none.
    const int w = std::min(width(), std::max(60, width() * 3 / 4));
    const int h = std::min(height(), hint_->heightForWidth(w) > 0 ? hint_->heightForWidth(w) + 4 : 36);
    hint_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

}  // namespace orl::designer
