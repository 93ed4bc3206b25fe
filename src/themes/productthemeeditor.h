#pragma once
// The theme editor of a card, a book or a poster, "Edit Theme": the identity
// of the theme, the product's text elements, the background and the picture
// border, with a preview of the caller's product row. The three editors are
// this screen described by their own data (producteditors.h).

#include "themes/themeeditor.h"

#include <vector>

namespace orl::themes {

class ProductPreview;

struct ProductEditorTraits {
    struct TextSection {
        const char* caption;  // the section's frame
        const char* key;      // objectName prefix of its controls
        TextElement element;
    };
    const char* screenName;
    // The preview's title or caption comes from the first section, the
    // card's message from the second.
    std::vector<TextSection> texts;
    bool messageRectangle;
    const char* backgroundCaption;
    bool previewPictureBorder;
    // The caller's product row: its table and the fields the preview shows.
    const char* productTable;
    const char* titleField;
    const char* messageField;  // nullptr: no message
    // nullptr: the sample picture is the editor's second opening value.
    const char* pictureField;
    bool givesName;
};

class ProductThemeEditor : public ThemeEditor {
    Q_OBJECT
public:
    ProductPreview& preview() const { return *preview_; }

protected:
    ProductThemeEditor(const ProductEditorTraits& traits, const ui::Context& context, const QVariantList& values,
                       tables::Session& callerTables, QWidget* parent);

    void paintSample(const tables::Table& theme) override;
    void applyVisibility(const tables::Table& theme) override;
    QWidget* previewArea() const override;

private:
    void buildControls();
    const tables::Table* productRow() const;

    const ProductEditorTraits& traits_;
    ProductPreview* preview_ = nullptr;
    ColourBox* backgroundSwatch_ = nullptr;
    ColourBox* borderSwatch_ = nullptr;
    ColourBox* rectangleSwatch_ = nullptr;
    QPushButton* selectImage_ = nullptr;
};

}  // namespace orl::themes
