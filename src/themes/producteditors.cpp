/*
 * Describes the card, book and poster editors as data and hands each description to the shared
 * editor, which does the work. Each description is built on first use and lives until the program
 * ends. That lifetime matters, because the shared editor keeps a reference to it and not a copy.
 */
#include "themes/producteditors.h"

namespace orl::themes {

namespace {

// The preview's message box is created from `messageRectangle` but painted only when there is a
// second text section, so the two go together here.
const ProductEditorTraits& cardTraits()
{
    static const ProductEditorTraits traits{
        .screenName = "editcardtheme",
        .texts = {{" Title Text: ", "title", text::cardTitle}, {" Message Text: ", "message", text::cardMessage}},
        .messageRectangle = true,
        .backgroundCaption = "  Card Background ",
        .previewPictureBorder = true,
        .productTable = "ccard",
        .titleField = "headertext",
        .messageField = "messagetex",
        .pictureField = "it_img1",
        .givesName = false,
    };
    return traits;
}

// With no picture field, the editor reads its sample picture from the opening values, so callers
// must pass two.
const ProductEditorTraits& bookTraits()
{
    static const ProductEditorTraits traits{
        .screenName = "editbooktheme",
        .texts = {{" Message Text: ", "bookText", text::bookText}},
        .messageRectangle = false,
        .backgroundCaption = "  Book Background ",
        .previewPictureBorder = true,
        .productTable = "cbook",
        .titleField = "caption1",
        .messageField = nullptr,
        .pictureField = nullptr,
        .givesName = true,
    };
    return traits;
}

// The preview has no border box here, but the border option and its swatch are still built among
// the controls.
const ProductEditorTraits& posterTraits()
{
    static const ProductEditorTraits traits{
        .screenName = "editpostertheme",
        .texts = {{" Title Text: ", "posterText", text::posterText}},
        .messageRectangle = false,
        .backgroundCaption = "  Poster Background ",
        .previewPictureBorder = false,
        .productTable = "pposter",
        .titleField = "headertext",
        .messageField = nullptr,
        .pictureField = "it_img1",
        .givesName = false,
    };
    return traits;
}

}  // namespace

editcardtheme::editcardtheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                             QWidget* parent)
    : ProductThemeEditor(cardTraits(), context, values, callerTables, parent)
{
}

editbooktheme::editbooktheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                             QWidget* parent)
    : ProductThemeEditor(bookTraits(), context, values, callerTables, parent)
{
}

editpostertheme::editpostertheme(const ui::Context& context, const QVariantList& values,
                                 tables::Session& callerTables, QWidget* parent)
    : ProductThemeEditor(posterTraits(), context, values, callerTables, parent)
{
}

}  // namespace orl::themes
