#pragma once
// What the four theme editors share. An editor has no tables of its own: it
// edits its caller's current `csettings` row in place, every change written
// the moment it is made (there is no undo and no cancel), and "<" and ">"
// move the caller's row. This class holds the machinery: controls bound to
// fields, the colour, font and picture picks, the option groups, stepping,
// the help pictures and closing. Each editor adds its sections and its
// preview.

#include "platform/ui/screen.h"
#include "themes/themefields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orl::tables {
class Table;
}

namespace orl::themes {

class ColourBox;
class PictureBox;

class ThemeEditor : public ui::Screen {
    Q_OBJECT
public:
    ~ThemeEditor() override;

    // The caller's theme table; nullptr when it has none open.
    tables::Table* themes() const;
    // Whether there is a current theme row to edit.
    bool hasTheme() const;

    // The name "Close" recorded (and, in the calendar editor, the close box).
    QString sthemename() const { return sthemename_; }
    // The path the picture picker answered last.
    QString themeimage() const { return themeimage_; }

    // The actions of "<", ">" and "Close", public so a test runs them as the
    // buttons do.
    void stepPrevious();
    void stepNext();
    void closeEditor();

    // Every bound control from the current row, then the preview.
    void refresh();
    // The preview and the swatches from the current row; the visibility
    // rules of the option groups included.
    void paintPreview();

protected:
    struct Closing {
        bool closeBoxRecords;  // the close box records the name as "Close" does
        bool givesName;        // the recorded name is the editor's result
    };

    ThemeEditor(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                QWidget* parent, const QString& screenName, const QString& caption, Closing closing);

    // Init: goes to the given record of the caller's theme table, refreshes
    // every control and puts the focus in "Theme:". Run last by each editor.
    void start(int recordNumber);

    // The editor's own preview, painted from the current row. Not called
    // when there is no theme to edit.
    virtual void paintSample(const tables::Table& theme) = 0;
    // Shows and hides preview parts and swatches by the option flags.
    virtual void applyVisibility(const tables::Table& theme) = 0;
    // The preview area, hidden while there is no theme to edit.
    virtual QWidget* previewArea() const = 0;

    // Building blocks. Keys become the controls' objectNames.
    // "Theme:", "Category:" and "Primary Color:" with its help picture.
    QWidget* identityControls();
    // A swatch in the colour of `fields`; a click picks that colour.
    ColourBox* swatch(const QString& objectName, const ColourFields& fields);
    // Any preview part with a clicked() signal becomes a colour target.
    template <typename Part>
    void colourTarget(Part* part, const ColourFields& fields)
    {
        connect(part, &Part::clicked, this, [this, fields] { pickColour(fields); });
    }
    template <typename Part>
    void pictureTarget(Part* part)
    {
        connect(part, &Part::clicked, this, [this] { pickPicture(); });
    }
    // "Color:" swatch, "Size:" and typeface boxes (read-only) and "Edit Font".
    QWidget* textElementRow(const QString& key, const TextElement& element, ColourBox** swatchOut = nullptr);
    // One radio button per choice, bound to the group's flag fields.
    // `extras` (its swatch, "Select Image", a help picture) follow the buttons.
    QGroupBox* optionGroupBox(const QString& title, const QString& key, const OptionGroup& group,
                              const QStringList& captions, const QList<QWidget*>& extras = {});
    QPushButton* selectImageButton();
    enum class Help { Background, PrimaryColour };
    QWidget* helpPicture(Help topic);
    // "<", ">" and "Close".
    QWidget* steppingButtons();
    // Runs after every refresh from the current row.
    void onRefresh(std::function<void(const tables::Table&)> refresher);

    void pickColour(const ColourFields& fields);
    void pickFont(const TextElement& element);
    void pickPicture();

    // The picture a stored path names, for showing it; empty when none.
    QString pictureFile(const QString& stored) const;

    void onActivated() override;
    void onClosing() override;

    // Runs an action; a table that cannot be written ends it with a message.
    void guarded(const std::function<void()>& work);

private:
    void writeName();
    void enableEditing(bool on);
    void recordName();

    Closing closing_;
    QString sthemename_;
    QString themeimage_;
    QLineEdit* nameBox_ = nullptr;
    QComboBox* categoryBox_ = nullptr;
    QComboBox* colourBox_ = nullptr;
    std::vector<std::function<void(const tables::Table&)>> refreshers_;
    std::vector<std::pair<ColourBox*, ColourFields>> swatches_;
    bool started_ = false;
    bool recorded_ = false;
};

}  // namespace orl::themes
