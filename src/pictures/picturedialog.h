#pragma once
// The picture dialog: asks for one of the user's picture files, shows it in
// the imaging view, lets the user zoom, scroll, apply effects and draw a
// text, and on Save writes exactly what the view shows as a JPEG over the
// target path that the opener gave. The nine dialogs the designers open are
// this one with their own row of settings (dialogsettings.h).
//
// It is modeless beside the screen that opened it, runs on that screen's
// open tables (adding `flagfile`), closes when that screen closes, and gives
// nothing back: its result is the file it wrote.

#include "pictures/dialogsettings.h"
#include "pictures/minimumgate.h"
#include "pictures/textbox.h"
#include "platform/imaging/dialogeffects.h"
#include "platform/imaging/picturefile.h"
#include "platform/ui/screen.h"

#include <QFuture>
#include <QImage>
#include <memory>

namespace orl::imaging {
class PictureView;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace orl::pictures {

class FlagFile;

class PictureDialog : public ui::Screen {
    Q_OBJECT
public:
    PictureDialog(const PictureDialogSettings& settings, ui::Screen& opener, const QString& target);
    ~PictureDialog() override;

    // The opening: the picture picker, then the picture fitted and the gate.
    // False when the dialog must close unseen (no picture picked, or a
    // target outside the pictures folder).
    bool start();

    const PictureDialogSettings& settings() const { return settings_; }
    QString whattocallfile() const { return whattocallfile_; }
    QString swhatfile() const { return swhatfile_; }
    bool wehaveimage() const { return wehaveimage_; }
    const TextBox& textBox() const { return textBox_; }
    imaging::PictureView& view() const { return *view_; }

signals:
    // Save has put `picture` whole in `file` (a native path), before the
    // dialog closes: those who show the file may take their copy from it
    // instead of reading the file back. `picture` may share the view's
    // pixels, so it is only valid during the call.
    void pictureWritten(const QString& file, const QImage& picture);

protected:
    void onActivated() override;
    void onClosing() override;

private:
    void buildControls();
    QWidget* buildViewWithScrollButtons();
    QWidget* buildEffectsGroup();
    QWidget* buildTextPanel();
    QPushButton* button(const QString& objectName, const QString& caption);

    void applyGate(GateStage stage);
    void setTextDefaults();
    void zoom(int step);
    void applyEffect(imaging::Effect effect);
    void reloadSource();
    void selectDifferentImage();
    void redrawText();
    void pickTextColour();
    void pickFont();
    void save();
    // The picked file read and shown in the view (a large photo first at a
    // reduced scale, see loadPictureInStages); false, with a message and
    // the view as it was, when it cannot be read.
    bool loadSource(const QString& file);
    // The picked picture as read, at its own size (waited for if need be).
    const QImage& source();
    void onWholePictureRead();
    void showProblem(const QString& text);

    const PictureDialogSettings& settings_;
    QString whattocallfile_;
    QString swhatfile_;
    bool wehaveimage_ = false;
    QString stext_;
    QString targetPath_;       // whattocallfile resolved inside the pictures folder
    QImage source_;            // the picked picture as read, for Reset and the text redraw
    QFuture<imaging::LoadedPicture> sourceBeingRead_;  // the whole picture while the view shows a stand-in
    TextBox textBox_;
    bool textDefaultsSet_ = false;
    std::unique_ptr<FlagFile> flags_;

    imaging::PictureView* view_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* zoomNotice_ = nullptr;
    QLabel* hint_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
};

// Opens the picture dialog `kind` beside `opener` for `target`, a path
// relative to the working folder inside the pictures folder. Returns once
// the user has answered the picture picker: the dialog, now shown, or
// nullptr when it closed unseen. When the dialog closes, the opener is made
// the active window again and its activation hook runs.
PictureDialog* openPictureDialog(PictureDialogKind kind, ui::Screen& opener, const QString& target);

}  // namespace orl::pictures
