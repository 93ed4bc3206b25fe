#pragma once
// Everything a screen asks of the user or of the desktop goes through here, so
// that tests can script the answers (ScriptedServices) and read what was shown.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QWidget;

namespace orl::ui {

class WebView;

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };
// Which button Enter presses; First is the first button of the set.
enum class DefaultButton { First, Second, Third };

// The font picker's preset and answer use the style letters "" or " "
// (normal, preset only), "N" (normal, answer only), "B", "I" and "BI".
struct FontPreset {
    QString face;
    double size = 0;
    QString letters;
};

class Services {
public:
    virtual ~Services() = default;

    // A message box with an OK button.
    virtual void message(const QString& title, const QString& text, Icon icon) = 0;
    // A message box with a choice; a closed box answers Cancel, or No when
    // there is no Cancel button.
    virtual Answer ask(const QString& title, const QString& text, Icon icon,
                       Buttons buttons, DefaultButton preset = DefaultButton::First) = 0;
    // The transient notice window: shown without waiting, gone at the user's
    // next action.
    virtual void notice(const QString& text) = 0;

    // A colour as red + 256*green + 65536*blue; -1 when cancelled. A negative
    // initial colour opens the picker without a preset.
    virtual int pickColor(int initial = -1) = 0;
    // "face,size,letters" (letters N, B, I or BI); empty when cancelled.
    virtual QString pickFont(const FontPreset& preset) = 0;
    // The full path of one picture file; empty when cancelled.
    virtual QString pickPictureFile(const QString& title = {}) = 0;
    // The full path of a folder; empty when cancelled.
    virtual QString pickFolder(const QString& title = {}) = 0;

    // The read-only table window: the rows under their column names, until
    // the user closes it.
    virtual void showTable(const QString& title, const QStringList& columns,
                           const QList<QStringList>& rows) = 0;

    // The user's own browser; nothing is reported.
    virtual void openWebPage(const QUrl& url) = 0;
    // A file in its desktop viewer (a written PDF); false when no viewer
    // could be opened for it.
    virtual bool openFile(const QString& path) = 0;

    // An embedded web browser control, owned by `parent`.
    virtual WebView* createWebView(QWidget* parent) = 0;
};

}  // namespace orl::ui
