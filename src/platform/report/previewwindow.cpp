/*
 * Shows a run one page at a time and prints it from the same pages. Buttons and the zoom box
 * change the page number or the zoom and end in refresh, which sets the label and buttons and then
 * draws the page. While the window is hidden, refresh only marks the draw as pending, and
 * showEvent or shownImage carries it out later. The page view holds the finished image, so a plain
 * repaint or a scroll renders nothing again.
 */
#include "platform/report/previewwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace orl::report {

// Shows one page as an image rendered at the zoom's resolution, redrawn only
// when the page or the zoom changes.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("pageView")); }

    void render(const Page& page, double dotsPerInch)
    {
        image_ = renderPage(page, dotsPerInch);
        // The border is added on both sides, so an 800 by 1000 image makes a view of 816 by 1016.
        // The fixed size is what the scroll area scrolls over.
        setFixedSize(image_.size() + QSize(2 * kBorder, 2 * kBorder));
        update();
    }
    const QImage& image() const { return image_; }

    static constexpr int kBorder = 8;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        painter.drawImage(kBorder, kBorder, image_);
    }

private:
    QImage image_;
};

const std::vector<int>& PreviewWindow::zoomPercents()
{
    static const std::vector<int> percents{25, 50, 75, 100, 150, 200, 400};
    return percents;
}

namespace {
QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default, so without this the Enter key could press one,
    // such as Print.
    b->setAutoDefault(false);
    return b;
}

double screenDpi(const QWidget* widget)
{
    // Without any screen, 96 dots per inch stands in, so the scale never becomes zero.
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

PreviewWindow::PreviewWindow(std::vector<Page> pages, PrinterChooser choosePrinter, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), choosePrinter_(std::move(choosePrinter))
{
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(tr("Print Preview"));
    setModal(true);

    auto* printButton = button(tr("Print"), QStringLiteral("printButton"), this);
    first_ = button(tr("First"), QStringLiteral("firstPage"), this);
    previous_ = button(tr("Previous"), QStringLiteral("previousPage"), this);
    next_ = button(tr("Next"), QStringLiteral("nextPage"), this);
    last_ = button(tr("Last"), QStringLiteral("lastPage"), this);
    auto* closeButton = button(tr("Close"), QStringLiteral("closeButton"), this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    // Added first, so it is the entry selected at the start and agrees with the initial zoom_.
    zoomBox_->addItem(tr("Whole Page"), kWholePage);
    for (int percent : zoomPercents())
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);

    auto* bar = new QHBoxLayout;
    bar->addWidget(printButton);
    bar->addSpacing(12);
    bar->addWidget(first_);
    bar->addWidget(previous_);
    bar->addWidget(pageLabel_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addSpacing(12);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    bar->addWidget(closeButton);

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(first_, &QPushButton::clicked, this, [this] { showPage(1); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(pageCount()); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The activated signal comes only from a user's choice, so setZoom can set the box's index
    // without being called again.
    connect(zoomBox_, &QComboBox::activated, this,
            [this](int index) { setZoom(zoomBox_->itemData(index).toInt()); });

    resize(900, 700);
    // The window is not visible yet, so this sets the label and buttons but leaves the drawing
    // pending.
    refresh();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showPage(int number)
{
    // With no pages the clamp below would have an upper bound under its lower one, which
    // std::clamp does not allow.
    if (pages_.empty())
        return;
    current_ = std::clamp(number, 1, pageCount());
    refresh();
}

void PreviewWindow::setZoom(int percent)
{
    // Zero and negative values both mean Whole Page. A percent the box does not list, such as 120,
    // is still used; only the box's selection is left alone.
    zoom_ = percent > 0 ? percent : kWholePage;
    const int index = zoomBox_->findData(zoom_);
    if (index >= 0)
        zoomBox_->setCurrentIndex(index);
    refresh();
}

double PreviewWindow::shownPercent() const
{
    if (pages_.empty())
        return 0;
    if (zoom_ != kWholePage)
        return zoom_;
    // The page's size in pixels at 100 percent, which the fit below is measured against.
    const QSizeF real = UnitScale(screenDpi(this)).toDevice(pages_[size_t(current_ - 1)].size);
    // The scroll area's own size, which the layout sets before the window is
    // first shown; its viewport only follows once the area itself is shown.
    const QSize room = scroll_->maximumViewportSize() - QSize(2 * PageView::kBorder, 2 * PageView::kBorder);
    // Guards the divisions below, and a window too small to hold even the borders.
    if (real.isEmpty() || room.isEmpty())
        return 100;
    // The tighter side decides: a page of 800 by 1000 pixels in a room of 600 by 500 gives 0.75
    // and 0.5, so it is shown at 50 percent.
    return 100.0 * std::min(room.width() / real.width(), room.height() / real.height());
}

QImage PreviewWindow::shownImage() const
{
    // Lets a caller get the current page from a window that was never shown. With no pages nothing
    // is pending and the image is null.
    if (drawPending_)
        drawShownPage();
    return view_->image();
}

bool PreviewWindow::print()
{
    // Goes by the pages, not the shown image, so the zoom and current page have no effect on
    // paper.
    return printWithDialog(pages_, choosePrinter_);
}

void PreviewWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (drawPending_)
        drawShownPage();
}

void PreviewWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Only the whole-page scale depends on the window's size; at a fixed percent the image stays
    // valid and is not rendered again.
    if (zoom_ == kWholePage)
        refresh();
}

void PreviewWindow::refresh()
{
    pageLabel_->setText(pages_.empty() ? tr("No page")
                                       : tr("Page %1 of %2").arg(current_).arg(pageCount()));
    first_->setEnabled(current_ > 1);
    previous_->setEnabled(current_ > 1);
    next_->setEnabled(current_ < pageCount());
    last_->setEnabled(current_ < pageCount());
    // Leaving before the flag is set keeps it false for an empty run, so drawShownPage never
    // indexes an empty vector.
    if (pages_.empty())
        return;
    // A page is drawn once its window has its size: until it is shown the
    // layout has not given the scroll area its room, and a photo's decode
    // for a size thrown away at once is the most of what a preview costs.
    drawPending_ = !isVisible();
    if (!drawPending_)
        drawShownPage();
}

// Needs at least one page. It is const, with a mutable flag, because shownImage draws on demand.
void PreviewWindow::drawShownPage() const
{
    drawPending_ = false;
    // On a 96 dpi screen, 150 percent renders at 144 dots per inch.
    view_->render(pages_[size_t(current_ - 1)], screenDpi(this) * shownPercent() / 100.0);
}

}  // namespace orl::report
