/*
 * Builds the picker of the book's layouts: it names the gallery pages, then gives each layout
 * number its picture, gallery page and box, and creates the widget under the given parent.
 */
#include "book/layoutgallery.h"

#include "book/booklayouts.h"

#include <QPixmap>

namespace orl::book {

namespace {

const QSize kThumbnail(132, 102);

}  // namespace

designer::ThumbnailPicker* layoutGallery(const std::function<QString(const QString& stored)>& pictureFile,
                                         QWidget* parent)
{
    designer::PickerLook look;
    look.name = QStringLiteral("layoutGallery");
    look.markerGap = 4;
    look.markerColour = QColor(230, 120, 20);
    std::vector<designer::PickerPage> pages;
    for (int page = 1; page <= kGalleryPages; ++page)
        pages.push_back({QStringLiteral("Page%1").arg(page), QStringLiteral("Page%1").arg(page)});
    std::vector<designer::PickerThumbnail> thumbnails;
    for (int number = 1; number <= kLayoutCount; ++number) {
        // Number 8 gives 7 % 7 + 1 = box 1 and 7 / 7 + 1 = page 2; number 32 gives box 4 on page
        // 5.
        const int box = (number - 1) % kThumbnailsPerGalleryPage + 1;
        QPixmap picture(pictureFile(QStringLiteral("images\\book%1.gif").arg(number)));
        // A picture that did not load stays null and is passed on as it is. Others keep their
        // proportions, so one may fill only the width or only the height of the thumbnail.
        if (!picture.isNull())
            picture = picture.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        thumbnails.push_back({codeAt(number), (number - 1) / kThumbnailsPerGalleryPage + 1, kThumbnail, picture,
                              codeAt(number), codeAt(number), QStringLiteral("Image%1").arg(box),
                              QStringLiteral("Shape%1").arg(box)});
    }
    return new designer::ThumbnailPicker(look, pages, thumbnails, parent);
}

}  // namespace orl::book
