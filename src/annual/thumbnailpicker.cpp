/*
 * Turns a list of layout codes into a thumbnail picker, with as many panes as the highest pane
 * number used. Each picture is read from its file, or drawn from the layout description when the
 * file is missing or unreadable.
 */
#include "annual/thumbnailpicker.h"

#include "designer/layoutlibrary.h"
#include "platform/paths/paths.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"
#include "preview/screenpicture.h"

namespace orl::annual {

namespace {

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
        // Problems met while laying out the page are collected here and go no further; the
        // thumbnail shows whatever could be drawn.
        report::ProblemLog problems;
        const report::Page page = report::runLayout(description->toLayout(), {}, problems);
        // The smaller ratio wins, so the whole page fits the frame. A page of 85000 by 110000
        // units allows 13.9 by width and 13.6 by height, and is drawn at 13.6.
        const double dpi = std::min(kThumbnail.width() * 10000.0 / page.size.width(),
                                    kThumbnail.height() * 10000.0 / page.size.height());
        return report::renderPage(page, dpi);
    } catch (const report::LayoutSourceError&) {
        // A description that cannot be had gives a null image, so one bad layout does not stop the
        // other thumbnails.
        return {};
    }
}

}  // namespace

designer::ThumbnailPicker* layoutPicker(const std::vector<LayoutCode>& codes, const paths::Paths& paths,
                                        QWidget* parent)
{
    designer::PickerLook look;
    look.name = QStringLiteral("layoutPanes");
    look.cells = designer::PickerLook::Cells::Widened;
    look.markerGap = 7;
    look.markerColour = QColor(0xdd, 0x22, 0x22);
    int paneCount = 1;
    for (const LayoutCode& c : codes)
        paneCount = std::max(paneCount, c.pane);
    std::vector<designer::PickerPage> panes;
    for (int p = 1; p <= paneCount; ++p)
        panes.push_back({QString("Page%1").arg(p), QString("Page%1").arg(p)});
    std::vector<designer::PickerThumbnail> thumbnails;
    // One counter per pane, so numbering starts again on each: B1, seventh in the annual list,
    // becomes thumbnail1 and Shape1 on Page2. Pane numbers must start from 1, as they index this
    // list.
    std::vector<int> placed(size_t(paneCount), 0);
    for (const LayoutCode& c : codes) {
        const int n = ++placed[size_t(c.pane - 1)];
        thumbnails.push_back({c.code, c.pane, kThumbnail, QPixmap::fromImage(thumbnailOf(c, paths)), {}, c.code,
                              QString("thumbnail%1").arg(n), QString("Shape%1").arg(n)});
    }
    return new designer::ThumbnailPicker(look, panes, thumbnails, parent);
}

}  // namespace orl::annual
