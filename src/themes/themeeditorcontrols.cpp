// The building blocks of the theme editors' screens: controls bound to
// fields of the current theme row; what they do to the row is in
// themeeditor.cpp.

#include "themes/themeeditor.h"

#include "platform/paths/paths.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "themes/previewparts.h"
#include "themes/themetable.h"
#include "themes/vocabulary.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

namespace orl::themes {

namespace {

// Both members point at string literals, so a HelpText can be returned by value and owns nothing.
struct HelpText {
    const char* title;
    const char* text;
};

HelpText helpText(bool background)
{
    if (background)
        return {"Calendar Border Size",
                "We recommend using landscape style photos and for optimal results use 100dpi 1100x850 pixels"};
    return {"Primary Color",
            "The primary color indicates which color you see the most within the theme.  This is helpful "
            "because if you added a photo that had a lot of red in it - you would probably want a redish "
            "theme - therefore you can select red and see all the redish themes"};
}

QComboBox* vocabularyBox(const QString& objectName, const QStringList& words, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(words);
    // addItems makes the first word current in an empty box; -1 undoes that, so no word is shown
    // before a row has been read.
    box->setCurrentIndex(-1);
    return box;
}

// findText gives -1 for a word that is not in the list, which empties the box and leaves the row
// as it is. Case counts: if the list has "Red", a row holding "red" shows nothing.
void showWord(QComboBox* box, const QString& word)
{
    box->setCurrentIndex(box->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QLineEdit* readOnlyBox(const QString& objectName, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    // Keeps Tab and clicks from stopping in a box that only its refresher fills.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(width);
    return box;
}

// Buttons of an editor never press themselves when Enter ends a typed name.
shell::scommand* button(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* b = new shell::scommand(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

// Sets nameBox_, which start and writeName test for null, so this has to run before start for the
// name to be limited, focused and written.
QWidget* ThemeEditor::identityControls()
{
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);

    nameBox_ = new QLineEdit(box);
    nameBox_->setObjectName("themeName");
    // Enter ends editing even when nothing was typed; the modified test in writeName keeps that
    // from writing the row.
    connect(nameBox_, &QLineEdit::editingFinished, this, [this] { guarded([this] { writeName(); }); });
    form->addRow("Theme:", nameBox_);

    categoryBox_ = vocabularyBox("category", categories(), box);
    // activated comes only from the user's choice, not from setCurrentIndex, so showing a row's
    // word during a refresh does not write it back. The index i counts in categories(), the same
    // list that filled the box.
    connect(categoryBox_, &QComboBox::activated, this, [this](int i) {
        guarded([&] {
            if (hasTheme())
                themes()->replace("category", categories().value(i));
        });
    });
    form->addRow("Category:", categoryBox_);

    colourBox_ = vocabularyBox("primaryColor", primaryColours(), box);
    // Here i counts in primaryColours(), so that list must keep the order in which the box was
    // filled.
    connect(colourBox_, &QComboBox::activated, this, [this](int i) {
        guarded([&] {
            if (hasTheme())
                themes()->replace("primec", primaryColours().value(i));
        });
    });
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourBox_, 1);
    colourRow->addWidget(helpPicture(Help::PrimaryColour));
    form->addRow("Primary Color:", colourRow);

    // Stepping to another theme relies on this to replace the previous row's name and words. The
    // name is marked unmodified, so that writeName does not take the refreshed text for typing.
    onRefresh([this](const tables::Table& t) {
        nameBox_->setText(t.trimmed("themename"));
        nameBox_->setModified(false);
        showWord(categoryBox_, t.trimmed("category"));
        showWord(colourBox_, t.trimmed("primec"));
    });
    return box;
}

// Entering the box in swatches_ is what gets it coloured: paintPreview goes through that list, so
// a swatch needs no refresher and follows a colour pick at once.
ColourBox* ThemeEditor::swatch(const QString& objectName, const ColourFields& fields)
{
    auto* box = new ColourBox(objectName, this);
    box->setFixedSize(34, 18);
    box->setOutline(Qt::black, 1);
    colourTarget(box, fields);
    swatches_.emplace_back(box, fields);
    return box;
}

QWidget* ThemeEditor::textElementRow(const QString& key, const TextElement& element, ColourBox** swatchOut)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ColourBox* colour = swatch(key + "Swatch", element.colour);
    // Lets an editor keep the swatch, for instance to show or hide it in applyVisibility.
    if (swatchOut)
        *swatchOut = colour;
    QLineEdit* size = readOnlyBox(key + "Size", 36, row);
    QLineEdit* face = readOnlyBox(key + "Font", 120, row);
    QPushButton* edit = button(key + "EditFont", "Edit Font", row);
    // element is captured by value, because the caller's reference need not last until the click.
    connect(edit, &QPushButton::clicked, this, [this, element] { pickFont(element); });
    layout->addWidget(new QLabel("Color:", row));
    layout->addWidget(colour);
    layout->addSpacing(8);
    layout->addWidget(new QLabel("Size:", row));
    layout->addWidget(size);
    layout->addWidget(face);
    layout->addWidget(edit);
    layout->addStretch(1);
    // The colour is absent here since paintPreview paints the swatch from the same element's
    // colour fields.
    onRefresh([size, face, element](const tables::Table& t) {
        size->setText(QString::number(t.integer(element.size)));
        face->setText(t.trimmed(element.font));
    });
    return row;
}

// A button's id is its index in group.flags, so captions must follow the order of the flags; a
// caption missing from the list gives a button without text.
QGroupBox* ThemeEditor::optionGroupBox(const QString& title, const QString& key, const OptionGroup& group,
                                       const QStringList& captions, const QList<QWidget*>& extras)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(key);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* buttons = new QButtonGroup(box);
    for (int i = 0; i < group.count; ++i) {
        auto* radio = new QRadioButton(captions.value(i), box);
        // Spaces are dropped from the caption: key "grid" with caption "No Lines" gives
        // "gridNoLines".
        radio->setObjectName(key + QString(captions.value(i)).remove(' '));
        buttons->addButton(radio, i);
        layout->addWidget(radio);
        // The refresher's setChecked does not emit clicked, so showing a row does not write its
        // flags again.
        connect(radio, &QRadioButton::clicked, this, [this, group, i] {
            guarded([&] {
                if (!hasTheme())
                    return;
                // For the background group, choosing "Image" is i = 1: bordertypb becomes the
                // chosen flag, and bordertypa and bordertypc are the ones cleared. The visibility
                // rules then read the row, so they must run after the write.
                chooseOption(*themes(), group, i);
                applyVisibility(*themes());
            });
        });
    }
    // The layout moves each extra into the group box, whatever parent it was made with.
    for (QWidget* extra : extras) {
        layout->addSpacing(6);
        layout->addWidget(extra);
    }
    layout->addStretch(1);
    // An exclusive QButtonGroup will not uncheck its checked button, so stepping from a row with a
    // choice to one without would leave the old choice showing. Exclusiveness is lifted while the
    // flags are copied.
    onRefresh([buttons, group](const tables::Table& t) {
        // A group whose row holds no chosen flag shows no choice.
        buttons->setExclusive(false);
        for (int i = 0; i < group.count; ++i)
            buttons->button(i)->setChecked(isChosen(t, group, i));
        // Turned on again so that the user's next click clears the other buttons.
        buttons->setExclusive(true);
    });
    return box;
}

// Created with the editor as parent; the layout that receives it takes it over. The click runs the
// same pick as a pictureTarget.
QPushButton* ThemeEditor::selectImageButton()
{
    QPushButton* b = button("selectImage", "Select Image", this);
    connect(b, &QPushButton::clicked, this, [this] { pickPicture(); });
    return b;
}

// The label is a ClickableLabel, one of the types enableEditing looks for, so help is disabled too
// while there is no theme.
QWidget* ThemeEditor::helpPicture(Help topic)
{
    const bool background = topic == Help::Background;
    auto* label = new ui::ClickableLabel(this);
    label->setObjectName(background ? "helpBackground" : "helpPrimaryColor");
    const QPixmap picture(pictureFile(QStringLiteral("images\\help.jpg")));
    // A missing or unreadable file gives a null pixmap, and a drawn "?" stands in. The radius of
    // 10 is half the side of 20, which makes the border a circle.
    if (picture.isNull()) {
        label->setText(QStringLiteral("<b>?</b>"));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(20, 20);
        label->setStyleSheet("QLabel { border: 1px solid #4a6fa5; border-radius: 10px; color: #4a6fa5; }");
    } else {
        // The proportions are kept within 20 by 20: a 40 by 20 picture becomes 20 by 10.
        label->setPixmap(picture.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    connect(label, &ui::ClickableLabel::clicked, this, [this, background] {
        const HelpText h = helpText(background);
        services().message(h.title, h.text, ui::Icon::Information);
    });
    return label;
}

QWidget* ThemeEditor::steppingButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* previous = button("previousTheme", "<", row);
    QPushButton* next = button("nextTheme", ">", row);
    previous->setFixedWidth(40);
    next->setFixedWidth(40);
    // enableEditing finds this button by its object name to leave it enabled, so the name must
    // stay the same in both places.
    QPushButton* close = button("closeButton", "Close", row);
    connect(previous, &QPushButton::clicked, this, &ThemeEditor::stepPrevious);
    connect(next, &QPushButton::clicked, this, &ThemeEditor::stepNext);
    connect(close, &QPushButton::clicked, this, &ThemeEditor::closeEditor);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addStretch(1);
    layout->addWidget(close);
    return row;
}

}  // namespace orl::themes
