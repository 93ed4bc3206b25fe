/*
 * Edits the current row of the caller's theme table in place and keeps the controls, swatches and
 * preview in step with it. An editor builds its controls and then calls start, which settles
 * whether there is a row to edit; picks and name writes test that through hasTheme first. Table
 * work runs inside guarded and the repaint follows outside it, so the screen returns to what the
 * row holds even after a failed write. refresh refills the controls and ends in paintPreview,
 * which by itself leaves the controls alone. Closing writes a typed name before the name is
 * recorded as the result.
 */
#include "themes/themeeditor.h"

#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/fieldbox.h"
#include "platform/ui/services.h"
#include "shell/launcherpictures.h"
#include "themes/fontpick.h"
#include "themes/picturefiles.h"
#include "themes/previewparts.h"
#include "themes/themestepping.h"
#include "themes/themetable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace orl::themes {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

}  // namespace

// No row is touched here. start ends in paintPreview, which calls pure virtual methods, so it has
// to run from the derived editor once its controls exist.
ThemeEditor::ThemeEditor(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                         QWidget* parent, const QString& screenName, const QString& caption, Closing closing)
    : ui::Screen(context, values, callerTables, parent), closing_(closing)
{
    setObjectName(screenName);
    setWindowTitle(caption);
    setWindowIcon(shell::programIcon(paths()));
}

ThemeEditor::~ThemeEditor() = default;

tables::Table* ThemeEditor::themes() const { return themeTable(tables()); }

// started_ stays false until start has reached its record, so a row that merely happens to be
// current is not edited.
bool ThemeEditor::hasTheme() const
{
    const tables::Table* t = themes();
    return started_ && t && !t->eof() && !t->bof();
}

// Nothing is rolled back: a TableError skips the rest of the work, and other exceptions pass
// through.
void ThemeEditor::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const tables::TableError& e) {
        services().message(kTitle, QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

void ThemeEditor::start(int recordNumber)
{
    guarded([&] {
        tables::Table* t = themes();
        // This leaves only the lambda; refresh still runs below and, with started_ false, disables
        // the controls.
        if (!t)
            return;
        tables().select(kThemeTable);
        // The caller's own current row may lie outside its filter (a theme
        // just added); it is the row to edit all the same.
        if (t->eof() || t->bof() || t->recno() != recordNumber)
            t->go(recordNumber);
        // A record that is gone leaves nothing to edit, and the caller's row
        // is not touched.
        started_ = !t->eof() && !t->bof() && t->recno() == recordNumber;
        if (nameBox_)
            ui::limitToField(nameBox_, *t, "themename");
    });
    refresh();
    if (nameBox_)
        nameBox_->setFocus();
}

// Refreshers run in the order added and are kept as long as the editor, so the widgets they
// capture must live as long.
void ThemeEditor::onRefresh(std::function<void(const tables::Table&)> refresher)
{
    refreshers_.push_back(std::move(refresher));
}

void ThemeEditor::refresh()
{
    const bool editable = hasTheme();
    enableEditing(editable);
    if (editable)
        for (const auto& r : refreshers_)
            r(*themes());
    paintPreview();
}

void ThemeEditor::enableEditing(bool on)
{
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                             || qobject_cast<QAbstractButton*>(w) || qobject_cast<ColourBox*>(w)
                             || qobject_cast<PictureBox*>(w) || qobject_cast<ui::ClickableLabel*>(w);
        // "Close" must work with no theme; "<" and ">" are disabled with the rest.
        if (control && w->objectName() != QLatin1String("closeButton"))
            w->setEnabled(on);
    }
}

void ThemeEditor::paintPreview()
{
    QWidget* area = previewArea();
    if (!hasTheme()) {
        if (area)
            area->setVisible(false);
        for (auto& [box, fields] : swatches_)
            box->setColour(palette().color(QPalette::Window));
        return;
    }
    if (area)
        area->setVisible(true);
    const tables::Table& t = *themes();
    for (auto& [box, fields] : swatches_) {
        const ui::Rgb c = colourOf(t, fields);
        box->setColour(QColor(c.red, c.green, c.blue));
    }
    paintSample(t);
    applyVisibility(t);
}

QString ThemeEditor::pictureFile(const QString& stored) const { return pictureFileToShow(paths(), stored); }

void ThemeEditor::writeName()
{
    // Only what the user typed is written; a refresh from the row is not.
    if (!nameBox_ || !nameBox_->isModified() || !hasTheme())
        return;
    themes()->replace("themename", nameBox_->text());
    // Cleared only after the write, so when replace throws on leaving the box, closing tries the
    // same name again.
    nameBox_->setModified(false);
}

void ThemeEditor::pickColour(const ColourFields& fields)
{
    guarded([&] {
        if (!hasTheme())
            return;
        const int picked = services().pickColor(-1);
        if (isColourNumber(picked))
            writeColour(*themes(), fields, picked);
    });
    // Repainted whether or not a colour was picked.
    paintPreview();
}

void ThemeEditor::pickFont(const TextElement& element)
{
    guarded([&] {
        if (hasTheme())
            pickElementFont(services(), *themes(), element);
    });
    // A full refresh, because the size and typeface boxes are filled by refreshers, not by
    // paintPreview.
    refresh();
}

void ThemeEditor::pickPicture()
{
    guarded([&] {
        if (!hasTheme())
            return;
        const QString picked = services().pickPictureFile("Select Image");
        if (picked.isEmpty())
            return;
        const tables::Field* field = themes()->schema().field("imagem");
        // The width is compared with UTF-8 bytes: for a width of 60, a 59-character path with two
        // "é" takes 61 bytes and is refused.
        if (field && picked.toUtf8().size() > field->width) {
            // A cut path would name another file; the old picture is kept.
            services().message(kTitle,
                               QString("The picture's path is longer than %1 characters and cannot be "
                                       "stored. Please move the picture to a shorter path.")
                                   .arg(field->width),
                               ui::Icon::Exclamation);
            return;
        }
        // Set before the write, so it keeps the picked path even if replace throws; a cancelled or
        // refused pick leaves it alone.
        themeimage_ = picked;
        themes()->replace("imagem", picked);
    });
    paintPreview();
}

void ThemeEditor::stepPrevious()
{
    guarded([&] {
        // The name belongs to the row being left, so it is written before the move; if that
        // throws, the step is skipped.
        writeName();
        tables().select(kThemeTable);
        if (tables::Table* t = themes())
            stepTheme(*t, Step::Previous);
    });
    refresh();
}

void ThemeEditor::stepNext()
{
    guarded([&] {
        // As in stepPrevious, writing after the move would rename the neighbouring theme.
        writeName();
        tables().select(kThemeTable);
        if (tables::Table* t = themes())
            stepTheme(*t, Step::Next);
    });
    refresh();
}

void ThemeEditor::recordName()
{
    if (themes())
        tables().select(kThemeTable);
    sthemename_ = hasTheme() ? themes()->text("themename") : QString();
    // Set even when the name is empty, so that onClosing does not record a second time.
    recorded_ = true;
}

void ThemeEditor::closeEditor()
{
    // The write comes first so that the recorded name is the typed one; if it fails, the row's
    // stored name is recorded.
    guarded([this] { writeName(); });
    recordName();
    accept();
}

// Not refresh, which would overwrite a name still being typed.
void ThemeEditor::onActivated() { paintPreview(); }

void ThemeEditor::onClosing()
{
    // Nothing typed is left behind, however the editor closes.
    guarded([this] { writeName(); });
    // After "Close" the name is already recorded. Otherwise it is taken here only if
    // closeBoxRecords is set; without it sthemename_ stays empty, and that is what givesName hands
    // back.
    if (!recorded_ && closing_.closeBoxRecords)
        recordName();
    if (closing_.givesName)
        setResultValue(sthemename_);
}

}  // namespace orl::themes
