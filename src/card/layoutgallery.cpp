/*
 * Turns sections of product layouts into the page and thumbnail lists of one picker, loading and
 * scaling each picture on the way. A thumbnail is tied to its section by page number, so a
 * section's page is added before its thumbnails.
 */
#include "card/layoutgallery.h"

#include "platform/paths/paths.h"

#include <QPixmap>

namespace orl::card {

namespace {

constexpr int kFrameMargin = 3;
const QSize kCell(120, 100);
const QSize kTextOnly(60, 44);

}  // namespace

designer::ThumbnailPicker* layoutGallery(const paths::Paths& paths, designer::PickerLook::Form form,
                                         const std::vector<GallerySection>& sections, QWidget* parent)
{
    designer::PickerLook look;
    look.form = form;
    look.name = QStringLiteral("Pageframe1");
    look.columns = 3;
    look.cell = kCell;
    look.cells = designer::PickerLook::Cells::Fixed;
    look.markerGap = kFrameMargin;
    look.markerPen = 2;
    look.markerColour = QColor(230, 120, 20);
    std::vector<designer::PickerPage> pages;
    std::vector<designer::PickerThumbnail> thumbnails;
    for (const GallerySection& section : sections) {
        pages.push_back({section.caption, {}});
        for (const ProductLayout* l : section.layouts) {
            // An unresolved path becomes an empty name, which loads as a null pixmap; the
            // thumbnail is then kept at the text-only size instead of being dropped.
            QPixmap picture(paths.resolve(l->thumbnail).value_or(QString()));
            // The picture must fit 108 by 88, the cell less 12 each way: 216 by 100 becomes 108 by
            // 50.
            if (!picture.isNull())
                picture = picture.scaled(kCell - QSize(4 * kFrameMargin, 4 * kFrameMargin), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
            // Page numbers count from 1, as the section's page is already in the list.
            thumbnails.push_back({l->code, int(pages.size()), picture.isNull() ? kTextOnly : picture.size(), picture,
                                  l->code, l->code, l->thumbnailName, l->frameName});
        }
    }
    return new designer::ThumbnailPicker(look, pages, thumbnails, parent);
}

}  // namespace orl::card
