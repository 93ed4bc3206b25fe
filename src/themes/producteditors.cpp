#include "themes/producteditors.h"

namespace orl::themes {

namespace {

const ProductEditorSpec& cardSpec()
{
    static const ProductEditorSpec spec{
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
    return spec;
}

const ProductEditorSpec& bookSpec()
{
    static const ProductEditorSpec spec{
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
    return spec;
}

const ProductEditorSpec& posterSpec()
{
    static const ProductEditorSpec spec{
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
    return spec;
}

}  // namespace

editcardtheme::editcardtheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                             QWidget* parent)
    : ProductThemeEditor(cardSpec(), context, values, callerTables, parent)
{
}

editbooktheme::editbooktheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                             QWidget* parent)
    : ProductThemeEditor(bookSpec(), context, values, callerTables, parent)
{
}

editpostertheme::editpostertheme(const ui::Context& context, const QVariantList& values,
                                 tables::Session& callerTables, QWidget* parent)
    : ProductThemeEditor(posterSpec(), context, values, callerTables, parent)
{
}

}  // namespace orl::themes
