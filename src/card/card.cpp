/*
 * Sets up the shared product designer as the photo-card screen and supplies what differs for
 * cards. A static description hands the base its product, captions, texts and gallery builder, and
 * the buttons call back into the base's output, order and theme methods. On a slot click the base
 * asks slotChoice for the dialog and target file, then records the path in the working copy. The
 * preview takes its layout from the project's row, the PDF from stylepick().
 */
#include "card/card.h"

#include "card/layoutgallery.h"
#include "designer/pagepart.h"
#include "platform/report/hinttexts.h"
#include "platform/tables/table.h"
#include "themes/themefields.h"

namespace orl::card {

namespace {

designer::ThumbnailPicker* cardGallery(const paths::Paths& paths, const Product& product, QWidget* parent)
{
    std::vector<GallerySection> tabs{{QStringLiteral("Landscape 1"), {}}, {QStringLiteral("Landscape 2"), {}},
                                     {QStringLiteral("Potrait"), {}}};
    // galleryTab counts from 1 and must be 1 to 3, as it indexes the list unchecked: 3 puts the
    // layout into tabs[2].
    for (const ProductLayout& l : product.layouts)
        tabs[l.galleryTab - 1].layouts.push_back(&l);
    return layoutGallery(paths, designer::PickerLook::Form::Tabs, tabs, parent);
}

const DesignerDescription& cardDescription()
{
    static const DesignerDescription description{
        cardProduct(),
        QStringLiteral("Create Photo Cards"),
        QStringLiteral("Photo Card"),
        themes::Designer::Card,
        {{{QStringLiteral("title"), QStringLiteral("Edit2"), report::hint::title}, QStringLiteral("headertext")},
         {{QStringLiteral("message"), QStringLiteral("Edit1"), report::hint::message}, QStringLiteral("messagetex")}},
        QStringLiteral("messagebox"),
        &cardGallery,
        110,
        110,
    };
    return description;
}

}  // namespace

card::card(const ui::Context& context, QVariantList values, const shell::ScreenLinks& links, QWidget* parent)
    : ProductDesigner(context, std::move(values), cardDescription(), links, parent)
{
    addButton(QStringLiteral("Command5"), QStringLiteral(" Preview / Print Card"), QStringLiteral("Preview / Print Card"),
              QStringLiteral("images\\picturesetes.gif"), [this] { previewPrintCard(); });
    addButton(QStringLiteral("Command3"), QStringLiteral("Create PDF"), QStringLiteral("Create PDF"), QString(),
              [this] { createPdf(); });
    addButton(QStringLiteral("Command6"), QStringLiteral("  Order Cards"), QStringLiteral("Order Cards"),
              QStringLiteral("images\\shoppingcart.gif"), [this] { order(QStringLiteral("CARD")); });
    addButton(QStringLiteral("Command1"), QStringLiteral("  Edit Fonts / Colors"), QStringLiteral("Edit Theme"),
              QStringLiteral("images\\editbutton.jpg"), [this] { editFontsAndColours(); });
    // Called here, after the buttons are added; during the base constructor a virtual call could
    // not yet reach this class's slotChoice.
    init();
}

// Landscape pages keep their pictures as CardImage files, portrait pages as
// Image files, which they write into the row at once; the dialog follows
// the slot's shape.
SlotChoice card::slotChoice(const ProductLayout& layout, int slot, report::Orientation shape) const
{
    // Slot 2 gives CardImage02.jpg on a landscape page and Image02.jpg on a portrait one. A
    // portrait slot on a landscape page still gets the portrait dialog, but keeps the CardImage
    // name and is not written to the row at once.
    const QString file = QStringLiteral("%1Image0%2.jpg").arg(layout.portrait ? QString() : QStringLiteral("Card")).arg(slot);
    return {shape == report::Orientation::Portrait ? pictures::PictureDialogKind::editimageportrait
                                                   : pictures::PictureDialogKind::editimagelookup,
            designer::projectPicturePath(calname(), QString(), file), layout.portrait};
}

void card::previewPrintCard()
{
    // Must precede the next line, which reads the layout code from the row; the store inside
    // previewLayout comes after that choice.
    storeWorkingCopy();
    previewLayout(cardProduct().layoutOrFirst(projectRow().trimmed(QStringLiteral("layout"))));
}

void card::createPdf()
{
    // No store is needed first: the layout comes from stylepick(), and writeLayoutPdf stores
    // before it writes.
    writeLayoutPdf(cardProduct().layoutOrFirst(stylepick()), calname().trimmed() + QStringLiteral(".card.Pdf"));
}

}  // namespace orl::card
