/*
 * Builds the table of eleven photo layouts once, on first use, and finds an entry by the code at
 * the start of a stored value; it also chooses the picture dialog for a slot's shape.
 */
#include "wall/walllayouts.h"

#include "preview/pagenames.h"

namespace orl::wall {

const std::array<WallLayout, 11>& wallLayouts()
{
    static const std::array<WallLayout, 11> layouts = [] {
        std::array<WallLayout, 11> all;
        const char* codes[11] = {"A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5"};
        for (int i = 0; i < 11; ++i) {
            const QString code = QString::fromLatin1(codes[i]);
            // The first six codes fill picker page 1, the other five page 2. For i = 6 the code is
            // B1: frame page 7, picker page 2, position 1, walllayout7.gif.
            all[size_t(i)] = {code,
                              i + 1,
                              i < 6 ? 1 : 2,
                              i < 6 ? i + 1 : i - 5,
                              QStringLiteral("images\\walllayout%1.gif").arg(i + 1),
                              preview::wallPhotoLayout(code)};
        }
        return all;
    }();
    return layouts;
}

const WallLayout* wallLayoutOf(const QString& stored)
{
    // Only two characters are compared, so "B3" followed by anything still finds B3.
    const QString code = stored.left(2);
    for (const WallLayout& layout : wallLayouts())
        if (layout.code == code)
            return &layout;
    return nullptr;
}

pictures::PictureDialogKind slotDialog(report::Orientation orientation)
{
    return orientation == report::Orientation::Portrait ? pictures::PictureDialogKind::editimageportrait
                                                        : pictures::PictureDialogKind::editimagelookup;
}

}  // namespace orl::wall
