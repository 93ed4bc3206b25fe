/*
 * Lays the thumbnails out in one grid per page, the pages behind tabs or stacked under headings,
 * and indexes each cell by its code. A click only emits the code; the marker moves when `mark` is
 * called, so the owner decides whether a pick counts. The markers' hidden flags are the only
 * record of the choice, and `marked` reads them back.
 */
#include "designer/thumbnailpicker.h"

#include "platform/ui/clickablelabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::designer {

namespace {

constexpr int kSpacing = 6;

using Cells = PickerLook::Cells;

}  // namespace

// A thumbnail over its marker, placed as the look's cells say.
class ThumbnailPicker::Cell : public QWidget {
public:
    Cell(const PickerLook& look, const PickerThumbnail& t, QWidget* parent)
        : QWidget(parent), cells_(look.cells), size_(t.size), gap_(look.markerGap)
    {
        // Made before the thumbnail and so stacked beneath it: the marker's rectangle takes in the
        // thumbnail's, and on top it would catch the clicks.
        marker_ = new QFrame(this);
        marker_->setObjectName(t.markerName);
        marker_->setStyleSheet(
            QStringLiteral("QFrame { border: %1px solid %2; }").arg(look.markerPen).arg(look.markerColour.name()));
        // Hidden explicitly, so it does not appear with the other children when the picker is
        // shown.
        marker_->hide();
        thumbnail_ = new ui::ClickableLabel(this);
        thumbnail_->setObjectName(t.name);
        thumbnail_->setToolTip(t.tip);
        thumbnail_->setAlignment(Qt::AlignCenter);
        thumbnail_->setFixedSize(t.size);
        if (t.picture.isNull())
            thumbnail_->setText(t.text);
        else
            thumbnail_->setPixmap(t.picture);
        if (cells_ == Cells::Fixed)
            setFixedSize(look.cell);
        else if (cells_ == Cells::Widened)
            setMinimumSize(withGap());
        resizeToMarker();
    }

    ui::ClickableLabel* thumbnail() const { return thumbnail_; }
    QFrame* marker() const { return marker_; }

    void setMarked(bool on)
    {
        marker_->setVisible(on);
        resizeToMarker();
    }

    QSize sizeHint() const override { return room(); }
    QSize minimumSizeHint() const override { return room(); }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    // A thumbnail of 80 by 60 with a gap of 4 takes 88 by 68.
    QSize withGap() const { return size_ + QSize(2 * gap_, 2 * gap_); }
    QSize room() const
    {
        // A centred cell is as small as its thumbnail until it is marked, then grows by the gap on
        // each side. The other two kinds keep their room, so marking does not shift their
        // neighbours.
        switch (cells_) {
        case Cells::Centred: return marker_->isHidden() ? size_ : withGap();
        case Cells::Fixed: return size();
        case Cells::Widened: return withGap();
        }
        return size_;
    }
    void resizeToMarker()
    {
        if (cells_ == Cells::Centred)
            setFixedSize(room());
        // Placed here too, since a cell whose size did not change gets no resize event.
        place();
    }
    void place()
    {
        // In a widened cell the thumbnail stays at the top left and the marker frames the whole
        // cell. Otherwise the thumbnail is centred and the marker stands out around it: in a fixed
        // cell of 100 by 80, an 80 by 60 thumbnail sits at (10, 10) and, with a gap of 4, its
        // marker at (6, 6).
        const QPoint corner = cells_ == Cells::Widened ? QPoint(gap_, gap_)
                                                         : QPoint((width() - size_.width()) / 2,
                                                                  (height() - size_.height()) / 2);
        const QRect shown(corner, size_);
        thumbnail_->setGeometry(shown);
        marker_->setGeometry(cells_ == Cells::Widened ? rect() : shown.adjusted(-gap_, -gap_, gap_, gap_));
    }

    const Cells cells_;
    const QSize size_;
    const int gap_;
    QFrame* marker_ = nullptr;
    ui::ClickableLabel* thumbnail_ = nullptr;
};

ThumbnailPicker::ThumbnailPicker(const PickerLook& look, const std::vector<PickerPage>& pages,
                                 const std::vector<PickerThumbnail>& thumbnails, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (look.form == PickerLook::Form::Tabs) {
        // Stays null in the stacked form, which is how `mark` and `currentPage` tell the two
        // apart.
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(look.name);
        tabs_->setUsesScrollButtons(false);
        // Pages are numbered from 1, tabs from 0.
        for (std::size_t p = 0; p < pages.size(); ++p)
            tabs_->addTab(page(look, pages[p], int(p) + 1, thumbnails, false), pages[p].caption);
        tabs_->tabBar()->setVisible(pages.size() > 1);
        layout->addWidget(tabs_);
    } else {
        for (std::size_t p = 0; p < pages.size(); ++p)
            layout->addWidget(page(look, pages[p], int(p) + 1, thumbnails, true));
        layout->addStretch();
    }
}

QWidget* ThumbnailPicker::page(const PickerLook& look, const PickerPage& page, int number,
                               const std::vector<PickerThumbnail>& thumbnails, bool withHeading)
{
    auto* sheet = new QWidget(this);
    if (!page.name.isEmpty())
        sheet->setObjectName(page.name);
    auto* grid = new QGridLayout(sheet);
    grid->setSpacing(kSpacing);
    int row = 0;
    if (withHeading) {
        auto* heading = new QLabel(page.caption, sheet);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, look.columns);
    }
    // Without an alignment the grid stretches a cell to its place, which lets a widened cell and
    // its marker grow; a centred cell keeps its own size.
    const Qt::Alignment alignment = look.cells == Cells::Centred ? Qt::AlignCenter : Qt::Alignment();
    int index = 0;
    for (const PickerThumbnail& t : thumbnails) {
        if (t.page != number)
            continue;
        auto* cell = new Cell(look, t, sheet);
        // `index` counts this page's thumbnails only. With four columns and a heading in row 0,
        // the sixth (index 5) goes to row 2, column 1. The look must give at least one column, as
        // it divides here.
        grid->addWidget(cell, row + index / look.columns, index % look.columns, alignment);
        ++index;
        const QString code = t.code;
        connect(cell->thumbnail(), &ui::ClickableLabel::clicked, this, [this, code] { emit picked(code); });
        codes_.push_back(code);
        // Codes need to be unique across all pages: a repeated one replaces the entry, and the
        // earlier cell can no longer be marked or found.
        entries_[code] = {number, cell};
    }
    // The first row below the thumbnails takes the spare height and keeps them at the top: six in
    // four columns fill two rows, so after a heading this is row 3.
    grid->setRowStretch(row + (index + look.columns - 1) / look.columns, 1);
    return sheet;
}

void ThumbnailPicker::mark(const QString& code)
{
    const auto chosen = entries_.find(code);
    // An unknown code leaves the tab and the present mark as they are.
    if (chosen == entries_.end())
        return;
    if (tabs_)
        tabs_->setCurrentIndex(chosen->second.page - 1);
    // Goes through all the entries, so the old mark is cleared in the same pass that sets the new
    // one.
    for (const auto& [c, entry] : entries_)
        entry.cell->setMarked(c == code);
}

QStringList ThumbnailPicker::marked() const
{
    // Listed in the order the cells were added, page by page. A mark on a tab that is not in front
    // counts too, as isHidden looks only at the marker's own flag.
    QStringList codes;
    for (const QString& code : codes_)
        if (!entries_.at(code).cell->marker()->isHidden())
            codes << code;
    return codes;
}

// The stacked form shows all its pages at once and reports 1.
int ThumbnailPicker::currentPage() const { return tabs_ ? tabs_->currentIndex() + 1 : 1; }

ui::ClickableLabel* ThumbnailPicker::thumbnail(const QString& code) const
{
    const auto it = entries_.find(code);
    return it == entries_.end() ? nullptr : it->second.cell->thumbnail();
}

QFrame* ThumbnailPicker::marker(const QString& code) const
{
    const auto it = entries_.find(code);
    return it == entries_.end() ? nullptr : it->second.cell->marker();
}

}  // namespace orl::designer
