/*
 * Builds one editing screen from a traits description and keeps its preview in step with two table
 * rows. The theme row supplies colours, typefaces and the background picture, while the caller's
 * product row supplies the sample's words and, where the traits name a field, its picture.
 * Construction builds the controls, sets the sample picture once and then starts the base editor.
 * Painting fills the preview's parts, and a separate step shows or hides them and their controls
 * according to the theme's options.
 */
#include "themes/productthemeeditor.h"

#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/previewparts.h"
#include "themes/productpreview.h"
#include "themes/themetable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orl::themes {

namespace {

QColor colourFrom(const tables::Table& t, const ColourFields& f)
{
    const ui::Rgb c = colourOf(t, f);
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

// The base class takes its values from the parameter `traits`, because the member `traits_` is not
// bound until the base has been constructed.
ProductThemeEditor::ProductThemeEditor(const ProductEditorTraits& traits, const ui::Context& context,
                                       const QVariantList& values, tables::Session& callerTables, QWidget* parent)
    : ThemeEditor(context, values, callerTables, parent, traits.screenName, "Edit Theme",
                  {.closeBoxRecords = false, .givesName = traits.givesName}),
      traits_(traits)
{
    // Painting and visibility use the preview and the swatches without testing them for null, so
    // these must exist before start() runs.
    buildControls();
    const tables::Table* row = productRow();
    // The second opening value counts only when the traits name no picture field. A named field
    // without a current product row gives an empty path.
    const QString picture = traits.pictureField ? (row ? row->text(traits.pictureField) : QString())
                                              : openingValue(1).toString();
    preview_->samplePicture->setFile(pictureFile(picture));
    start(openingValue(0).toInt());
}

void ProductThemeEditor::buildControls()
{
    // The preview comes first because the sections below attach their click targets to its parts.
    preview_ = new ProductPreview({traits_.previewPictureBorder, traits_.messageRectangle}, this);

    auto* controls = new QVBoxLayout;
    controls->addWidget(identityControls());

    for (size_t i = 0; i < traits_.texts.size(); ++i) {
        const ProductEditorTraits::TextSection& section = traits_.texts[i];
        auto* frame = new QGroupBox(section.caption, this);
        frame->setObjectName(section.key);
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(8, 4, 8, 4);
        inside->addWidget(textElementRow(section.key, section.element));
        controls->addWidget(frame);
        // The first section belongs to the title. A later one is tied to the message box, whose
        // clicks arrive through the preview's own signal, and gets no click target when there is
        // no message.
        if (i == 0)
            colourTarget(preview_->title, section.element.colour);
        else if (preview_->message)
            connect(preview_, &ProductPreview::messageClicked, this,
                    [this, colour = section.element.colour] { pickColour(colour); });
    }

    if (traits_.messageRectangle) {
        rectangleSwatch_ = swatch("messageRectangleSwatch", shape::messageRectangle);
        controls->addWidget(optionGroupBox(" Message Rectangle", "messageRectangleOption", option::messageRectangle,
                                           {"Color", "None"}, {rectangleSwatch_}));
        colourTarget(preview_->messageRectangle, shape::messageRectangle);
    }

    backgroundSwatch_ = swatch("backgroundSwatch", shape::background);
    selectImage_ = selectImageButton();
    controls->addWidget(optionGroupBox(traits_.backgroundCaption, "background", option::background,
                                       {"Color", "Image", "None"},
                                       {backgroundSwatch_, selectImage_, helpPicture(Help::Background)}));
    colourTarget(preview_->backgroundArea, shape::background);
    pictureTarget(preview_->backgroundPicture);

    borderSwatch_ = swatch("pictureBorderSwatch", shape::pictureBorder);
    controls->addWidget(optionGroupBox(" Border Around Image ", "pictureBorderOption", option::pictureBorder,
                                       {"Color", "None"}, {borderSwatch_}));
    // The swatch above is created in any case, but its counterpart in the preview may be absent.
    if (preview_->pictureBorder)
        colourTarget(preview_->pictureBorder, shape::pictureBorder);

    controls->addStretch(1);
    controls->addWidget(steppingButtons());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    // The controls take the spare width; the preview has a fixed size and stays at the top.
    layout->addLayout(controls, 1);
    layout->addWidget(preview_, 0, Qt::AlignTop);
}

QWidget* ProductThemeEditor::previewArea() const { return preview_; }

// Looks the row up anew on each call and gives null when the table is not there or its cursor is
// before the first row or past the last, as in an empty table. Callers show blanks then.
const tables::Table* ProductThemeEditor::productRow() const
{
    const tables::Table* row = tables().find(traits_.productTable);
    return row && !row->eof() && !row->bof() ? row : nullptr;
}

void ProductThemeEditor::paintSample(const tables::Table& t)
{
    ProductPreview& p = *preview_;
    const tables::Table* row = productRow();
    p.backgroundArea->setColour(colourFrom(t, shape::background));
    // The picture is set even when the background option hides it, so applyVisibility only has to
    // show it.
    p.backgroundPicture->setFile(pictureFile(t.text("imagem")));
    if (p.pictureBorder)
        p.pictureBorder->setColour(colourFrom(t, shape::pictureBorder));

    const TextElement& title = traits_.texts.front().element;
    p.title->setText(row ? row->trimmed(traits_.titleField) : QString());
    p.title->setColour(colourFrom(t, title.colour));
    p.title->setFace(t.trimmed(title.font));

    if (p.message && traits_.texts.size() > 1) {
        const TextElement& message = traits_.texts[1].element;
        // What was typed into the box is not kept: the row's message returns.
        p.message->setPlainText(row && traits_.messageField ? row->text(traits_.messageField) : QString());
        p.setMessageColour(colourFrom(t, message.colour));
        p.setMessageFace(t.trimmed(message.font));
        p.messageRectangle->setColour(colourFrom(t, shape::messageRectangle));
    }
}

void ProductThemeEditor::applyVisibility(const tables::Table& t)
{
    // Nothing is written to the theme here: a colour hidden by "None" stays in the row and shows
    // again when "Color" is chosen.
    ProductPreview& p = *preview_;
    const bool colour = isChosen(t, option::background, option::kColour);
    // When neither colour nor image is chosen, both areas and both of their controls are hidden.
    const bool image = isChosen(t, option::background, option::kImage);
    p.backgroundArea->setVisible(colour);
    backgroundSwatch_->setVisible(colour);
    p.backgroundPicture->setVisible(image);
    selectImage_->setVisible(image);

    // Choice 0 is the first caption of the option group, "Color".
    const bool border = isChosen(t, option::pictureBorder, 0);
    if (p.pictureBorder)
        p.pictureBorder->setVisible(border);
    borderSwatch_->setVisible(border);

    if (p.messageRectangle) {
        const bool rectangle = isChosen(t, option::messageRectangle, 0);
        p.messageRectangle->setVisible(rectangle);
        rectangleSwatch_->setVisible(rectangle);
    }
}

}  // namespace orl::themes
