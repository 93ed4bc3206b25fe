#include "annual/thumbnailpicker.h"

#include "designer/layoutlibrary.h"
#include "platform/paths/paths.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"
#include "platform/ui/clickablelabel.h"
#include "preview/screenpicture.h"

#include <QFrame>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::annual {

namespace {

constexpr int kColumns = 2;
const QSize kThumbnail(118, 150);

// The thumbnail's picture; where its file is missing, the code's page drawn
// from its description, so the pane never shows an empty frame.
QImage thumbnailOf(const LayoutCode& code, const paths::Paths& paths)
{
    if (const auto file = paths.resolve(code.thumbnail)) {
        const QImage picture = preview::readPictureAt(*file, kThumbnail, false);
        if (!picture.isNull())
            return picture;
    }
    try {
        const auto description = designer::layoutDescription(paths, code.printedLayout);
        report::ProblemLog problems;
        const report::Page page = report::runLayout(description->toLayout(), {}, problems);
        const double dpi = std::min(kThumbnail.width() * 10000.0 / page.size.width(),
                                    kThumbnail.height() * 10000.0 / page.size.height());
        return report::renderPage(page, dpi);
    } catch (const report::LayoutSourceError&) {
        return {};
    }
}

}  // namespace

ThumbnailPicker::ThumbnailPicker(const std::vector<LayoutCode>& codes, const paths::Paths& paths, QWidget* parent)
    : QWidget(parent), codes_(codes)
{
    int paneCount = 1;
    for (const LayoutCode& c : codes)
        paneCount = std::max(paneCount, c.pane);

    panes_ = new QTabWidget(this);
    panes_->setObjectName("layoutPanes");
    std::vector<QGridLayout*> grids;
    for (int p = 1; p <= paneCount; ++p) {
        auto* pane = new QWidget(panes_);
        pane->setObjectName(QString("Page%1").arg(p));
        grids.push_back(new QGridLayout(pane));
        grids.back()->setSpacing(6);
        panes_->addTab(pane, QString("Page%1").arg(p));
    }
    // One pane needs no tabs of its own.
    panes_->tabBar()->setVisible(paneCount > 1);

    std::vector<int> placed(size_t(paneCount), 0);
    for (const LayoutCode& c : codes) {
        const int index = placed[size_t(c.pane - 1)]++;
        QWidget* pane = panes_->widget(c.pane - 1);
        auto* frame = new QFrame(pane);
        frame->setObjectName(QString("Shape%1").arg(index + 1));
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(3);
        frame->setStyleSheet("QFrame#" + frame->objectName() + " { border: 3px solid transparent; }");
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(4, 4, 4, 4);
        auto* thumbnail = new ui::ClickableLabel(frame);
        thumbnail->setObjectName(QString("thumbnail%1").arg(index + 1));
        thumbnail->setToolTip(c.code);
        thumbnail->setAlignment(Qt::AlignCenter);
        thumbnail->setFixedSize(kThumbnail);
        thumbnail->setPixmap(QPixmap::fromImage(thumbnailOf(c, paths)));
        inner->addWidget(thumbnail);
        const QString code = c.code;
        connect(thumbnail, &ui::ClickableLabel::clicked, this, [this, code] { emit picked(code); });
        grids[size_t(c.pane - 1)]->addWidget(frame, index / kColumns, index % kColumns);
        entries_.push_back({&c, thumbnail, frame});
    }
    for (QGridLayout* grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panes_);
}

void ThumbnailPicker::mark(const QString& code)
{
    const LayoutCode* chosen = findLayout(codes_, code);
    if (!chosen)
        return;
    panes_->setCurrentIndex(chosen->pane - 1);
    for (const Entry& e : entries_) {
        e.frame->setStyleSheet("QFrame#" + e.frame->objectName() + " { border: 3px solid " +
                               (e.code == chosen ? "#d22" : "transparent") + "; }");
        e.frame->setProperty("marked", e.code == chosen);
    }
}

QString ThumbnailPicker::marked() const
{
    for (const Entry& e : entries_)
        if (e.frame->property("marked").toBool())
            return e.code->code;
    return {};
}

void ThumbnailPicker::click(const QString& code)
{
    if (findLayout(codes_, code))
        emit picked(code);
}

}  // namespace orl::annual
