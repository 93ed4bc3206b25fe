#include "card/layoutgallery.h"

#include "platform/paths/paths.h"
#include "platform/ui/clickablelabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::card {

namespace {

constexpr int kColumns = 3;
constexpr int kFrameMargin = 3;
const QSize kCell(120, 100);

}  // namespace

LayoutGallery::LayoutGallery(const paths::Paths& paths, Form form, const std::vector<GallerySection>& sections,
                             QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (form == Form::Tabs) {
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("Pageframe1"));
        for (const GallerySection& section : sections)
            tabs_->addTab(sectionPage(paths, section, false), section.caption);
        layout->addWidget(tabs_);
    } else {
        for (const GallerySection& section : sections)
            layout->addWidget(sectionPage(paths, section, true));
        layout->addStretch();
    }
}

QWidget* LayoutGallery::sectionPage(const paths::Paths& paths, const GallerySection& section, bool withHeading)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(6);
    int row = 0;
    if (withHeading) {
        auto* heading = new QLabel(section.caption, page);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, kColumns);
    }
    int index = 0;
    for (const ProductLayout* l : section.layouts) {
        auto* cell = new QWidget(page);
        cell->setFixedSize(kCell);
        auto* frame = new QFrame(cell);
        frame->setObjectName(l->frameName);
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(230, 120, 20); }"));
        auto* thumb = new ui::ClickableLabel(cell);
        thumb->setObjectName(l->thumbnailName);
        thumb->setToolTip(l->code);
        thumb->setAlignment(Qt::AlignCenter);
        const auto file = paths.resolve(l->thumbnail);
        QPixmap picture(file.value_or(QString()));
        if (!picture.isNull())
            thumb->setPixmap(picture.scaled(kCell - QSize(4 * kFrameMargin, 4 * kFrameMargin), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        else
            thumb->setText(l->code);
        const QSize shown = picture.isNull() ? QSize(60, 44) : thumb->pixmap().size();
        const QRect place(QPoint((kCell.width() - shown.width()) / 2, (kCell.height() - shown.height()) / 2), shown);
        thumb->setGeometry(place);
        frame->setGeometry(place.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
        frame->lower();
        const QString code = l->code;
        connect(thumb, &ui::ClickableLabel::clicked, this, [this, code] { emit chosen(code); });
        frames_[code] = frame;
        thumbnails_[code] = thumb;
        grid->addWidget(cell, row + index / kColumns, index % kColumns);
        ++index;
    }
    grid->setRowStretch(row + (index + kColumns - 1) / kColumns, 1);
    return page;
}

void LayoutGallery::mark(const ProductLayout& layout)
{
    if (tabs_)
        tabs_->setCurrentIndex(layout.galleryTab - 1);
    for (const auto& [code, frame] : frames_)
        frame->setVisible(code == layout.code);
}

QFrame* LayoutGallery::frame(const ProductLayout& layout) const
{
    const auto it = frames_.find(layout.code);
    return it == frames_.end() ? nullptr : it->second;
}

ui::ClickableLabel* LayoutGallery::thumbnail(const ProductLayout& layout) const
{
    const auto it = thumbnails_.find(layout.code);
    return it == thumbnails_.end() ? nullptr : it->second;
}

int LayoutGallery::currentTab() const { return tabs_ ? tabs_->currentIndex() + 1 : 1; }

}  // namespace orl::card
