#include "book/layoutgallery.h"

#include "book/booklayouts.h"
#include "platform/ui/clickablelabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QPixmap>

namespace orl::book {

namespace {

constexpr int kThumbnailWidth = 132;
constexpr int kThumbnailHeight = 102;
constexpr int kBoxPen = 3;

}  // namespace

LayoutGallery::LayoutGallery(const std::function<QString(const QString& stored)>& pictureFile, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("layoutGallery"));
    setUsesScrollButtons(false);
    for (int page = 1; page <= kGalleryPages; ++page) {
        auto* sheet = new QWidget(this);
        sheet->setObjectName(QStringLiteral("Page%1").arg(page));
        auto* grid = new QGridLayout(sheet);
        grid->setSpacing(6);
        for (int box = 1; box <= kThumbnailsPerGalleryPage; ++box) {
            const int number = kThumbnailsPerGalleryPage * (page - 1) + box;
            if (number > kLayoutCount)
                break;
            // The selection box frames the thumbnail.
            auto* frame = new QFrame(sheet);
            frame->setObjectName(QStringLiteral("Shape%1").arg(box));
            frame->setFixedSize(kThumbnailWidth + 2 * kBoxPen + 2, kThumbnailHeight + 2 * kBoxPen + 2);
            frame->setStyleSheet(QStringLiteral("QFrame#Shape%1 { border: %2px solid rgb(230, 120, 20); }")
                                     .arg(box)
                                     .arg(kBoxPen));
            frame->hide();
            auto* thumbnail = new ui::ClickableLabel(sheet);
            thumbnail->setObjectName(QStringLiteral("Image%1").arg(box));
            thumbnail->setFixedSize(kThumbnailWidth, kThumbnailHeight);
            thumbnail->setAlignment(Qt::AlignCenter);
            thumbnail->setToolTip(codeAt(number));
            const QString file = pictureFile(QStringLiteral("images\\book%1.gif").arg(number));
            const QPixmap picture(file);
            if (picture.isNull())
                thumbnail->setText(codeAt(number));
            else
                thumbnail->setPixmap(picture.scaled(thumbnail->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            connect(thumbnail, &ui::ClickableLabel::clicked, this, [this, number] { click(number); });
            const int row = (box - 1) / 2, col = (box - 1) % 2;
            grid->addWidget(frame, row, col, Qt::AlignCenter);
            grid->addWidget(thumbnail, row, col, Qt::AlignCenter);
            boxes_.push_back(frame);
        }
        grid->setRowStretch(grid->rowCount(), 1);
        addTab(sheet, QStringLiteral("Page%1").arg(page));
    }
}

void LayoutGallery::mark(int page, int box)
{
    setCurrentIndex(page - 1);
    const int marked = kThumbnailsPerGalleryPage * (page - 1) + box;
    for (int n = 1; n <= int(boxes_.size()); ++n)
        boxes_[n - 1]->setVisible(n == marked);
}

std::vector<int> LayoutGallery::markedLayouts() const
{
    std::vector<int> marked;
    for (int n = 1; n <= int(boxes_.size()); ++n)
        if (!boxes_[n - 1]->isHidden())
            marked.push_back(n);
    return marked;
}

void LayoutGallery::click(int layoutNumber) { emit layoutPicked(codeAt(layoutNumber)); }

}  // namespace orl::book
