/*
 * Sets up the shared product designer as the poster screen through a static description, a set of
 * buttons and its own slot rule. The gallery sorts layouts under two headings by their portrait
 * flag. On a slot click the base asks slotChoice which dialog to open and which file to fill. The
 * preview button writes a PDF and does not go through previewLayout, the path the card's preview
 * takes.
 */
#include "card/poster.h"

#include "card/layoutgallery.h"
#include "designer/pagepart.h"
#include "platform/report/hinttexts.h"
#include "themes/themefields.h"

namespace orl::card {

namespace {

designer::ThumbnailPicker* posterGallery(const paths::Paths& paths, const Product& product, QWidget* parent)
{
    std::vector<GallerySection> sections{{QStringLiteral("  Landscape Poster Layouts  "), {}},
                                         {QStringLiteral("  Portrait Poster Layouts  "), {}}};
    // The index follows the order of the headings above: landscape is 0 and portrait 1, so the two
    // must be changed together.
    for (const ProductLayout& l : product.layouts)
        sections[l.portrait ? 1 : 0].layouts.push_back(&l);
    return layoutGallery(paths, designer::PickerLook::Form::Headings, sections, parent);
}

// The caption shows in the theme's colour, typeface and size, as it prints.
const DesignerDescription& posterDescription()
{
    // Built on the first call and kept for the whole run, so a reference to it stays valid however
    // many poster screens are opened.
    static const DesignerDescription description{
        posterProduct(),
        QStringLiteral("Create Photo Posters"),
        QStringLiteral("Poster"),
        themes::Designer::Poster,
        {{{QStringLiteral("caption"), QStringLiteral("Edit1"), report::hint::caption}, QStringLiteral("headertext")}},
        QString(),
        &posterGallery,
        44,
        44,
    };
    return description;
}

}  // namespace

poster::poster(const ui::Context& context, QVariantList values, const shell::ScreenLinks& links, QWidget* parent)
    : ProductDesigner(context, std::move(values), posterDescription(), links, parent)
{
    addButton(QStringLiteral("Command5"), QStringLiteral(" Preview / Print Poster"),
              QStringLiteral("Preview / Print Poster"), QStringLiteral("images\\picturesetes.gif"),
              [this] { previewPrintPoster(); });
    addButton(QStringLiteral("Command6"), QStringLiteral("  Order Poster"), QStringLiteral("Order Poster"),
              QStringLiteral("images\\shoppingcart.gif"), [this] { order(QStringLiteral("POSTER")); });
    addButton(QStringLiteral("Command1"), QStringLiteral("  Edit Fonts / Colors"), QStringLiteral("Edit Theme"),
              QStringLiteral("images\\editbutton.jpg"), [this] { editFontsAndColours(); });
    // Runs once the buttons are added and the base constructor is done, from where slotChoice can
    // be reached as a virtual.
    init();
}

// Every slot keeps its picture as a CardImage file but the single slot of
// A5, an Image file; the dialog follows the slot's shape.
SlotChoice poster::slotChoice(const ProductLayout& layout, int slot, report::Orientation shape) const
{
    // Slot 1 of A5 gives Image01.jpg, slot 2 of another layout CardImage02.jpg. The page's
    // orientation plays no part in the name, unlike on a card.
    const QString file = QStringLiteral("%1Image0%2.jpg").arg(layout.code == QLatin1String("A5") ? QString() : QStringLiteral("Card")).arg(slot);
    // The closing false means that the path goes into the working copy alone when the dialog
    // saves, and no row is written at that moment, even on a portrait page.
    return {shape == report::Orientation::Portrait ? pictures::PictureDialogKind::editimageportraitposter
                                                   : pictures::PictureDialogKind::editimagelookupposter,
            designer::projectPicturePath(calname(), QString(), file), false};
}

void poster::previewPrintPoster()
{
    // The layout comes from stylepick(), so a pick not yet stored is used as well; writeLayoutPdf
    // then stores the working copy before writing. The project name is trimmed because it stands
    // inside the file name: "Trip " gives poster.Trip.Pdf.
    writeLayoutPdf(posterProduct().layoutOrFirst(stylepick()), QStringLiteral("poster.") + calname().trimmed() + QStringLiteral(".Pdf"));
}

}  // namespace orl::card
