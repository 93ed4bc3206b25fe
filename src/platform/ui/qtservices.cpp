/*
 * Carries out the services with Qt's own dialogs. A box or picker is built on the stack over the
 * window that activeOwner() names, run by runModalOverOwner(), and its outcome turned into a plain
 * value; a cancelled picker gives -1 or an empty text. Notices and the desktop opener do not wait.
 * Between calls the object keeps the notice window, the browser factory and the folder of the last
 * picture.
 */
#include "platform/ui/qtservices.h"

#include "platform/ui/colour.h"
#include "platform/ui/noticewindow.h"
#include "platform/ui/tablewindow.h"
#include "platform/ui/webview.h"
#include "platform/ui/windowrule.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace orl::ui {

namespace {

// Boxes and pickers belong to the window the user is in (windowrule.h).
QWidget* dialogParent() { return activeOwner(); }

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons stand in the order a DefaultButton counts them; whenClosed is the answer when the
// box goes away without a choice.
struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton whenClosed;
};

ButtonSet buttonSet(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {{QMessageBox::Ok}, QMessageBox::Ok};
    case Buttons::OkCancel: return {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel};
    case Buttons::YesNo: return {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Cancel};
    }
    // A value not listed above gets a plain OK box.
    return {{QMessageBox::Ok}, QMessageBox::Ok};
}

// Ok has no case of its own: it and any button outside the sets above come out as Ok.
Answer toAnswer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

}  // namespace

// Arial at 10.5 points in bold gives "Arial,10.5,B". parseFontAnswer() splits at the first comma,
// so a face must not contain one. The three texts go in with one arg() call, so a "%2" inside a
// face is not filled in by mistake.
QString fontAnswer(const QString& face, double size, bool bold, bool italic)
{
    const QString letters = bold && italic ? "BI" : bold ? "B" : italic ? "I" : "N";
    return QString("%1,%2,%3").arg(face, QString::number(size), letters);
}

// Defined here, where NoticeWindow is a complete type, because the unique_ptr must be able to
// delete it.
QtServices::QtServices() = default;
QtServices::~QtServices() = default;

// Views already made are not replaced, so the factory must be set before the first
// createWebView().
void QtServices::setWebViewFactory(WebViewFactory factory) { webViewFactory_ = std::move(factory); }

void QtServices::message(const QString& title, const QString& text, Icon icon)
{
    ask(title, text, icon, Buttons::Ok, DefaultButton::First);
}

Answer QtServices::ask(const QString& title, const QString& text, Icon icon, Buttons buttons,
                       DefaultButton preset)
{
    const ButtonSet set = buttonSet(buttons);
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, dialogParent());
    for (QMessageBox::StandardButton b : set.buttons)
        box.addButton(b);
    // The preset's value is a position in the set: 1 with YesNo makes No the default. A position
    // past the last button is skipped, and Qt then chooses the default itself.
    const int presetIndex = static_cast<int>(preset);
    if (presetIndex < set.buttons.size())
        box.setDefaultButton(set.buttons.at(presetIndex));
    // Esc and the window's close button now count as this button, so closing a YesNo box answers
    // No.
    box.setEscapeButton(set.whenClosed);
    runModalOverOwner(box);
    // No clicked button, or one that is not a standard button, also falls back to whenClosed.
    const auto clicked = box.clickedButton() ? box.standardButton(box.clickedButton())
                                             : set.whenClosed;
    return toAnswer(clicked == QMessageBox::NoButton ? set.whenClosed : clicked);
}

// Built at the first notice and then reused, so a new text replaces the old one in the same
// window.
NoticeWindow& QtServices::noticeWindow()
{
    if (!notice_)
        notice_ = std::make_unique<NoticeWindow>();
    return *notice_;
}

void QtServices::notice(const QString& text) { noticeWindow().showNotice(text); }

int QtServices::pickColor(int initial)
{
    // Any negative number starts at white; 0 is black, a real colour, and is kept.
    const QColor start = initial >= 0 ? toQColor(initial) : QColor(Qt::white);
    QColorDialog dialog(start, dialogParent());
    if (runModalOverOwner(dialog) != QDialog::Accepted)
        return -1;
    const QColor picked = dialog.selectedColor();
    // Packed colours are never negative, so -1 can only mean that nothing was picked.
    return picked.isValid() ? fromQColor(picked) : -1;
}

QString QtServices::pickFont(const FontPreset& preset)
{
    // A face of blanks counts as none.
    const QString face = preset.face.trimmed().isEmpty() ? QString("Arial") : preset.face.trimmed();
    QFont start(face);
    start.setPointSizeF(preset.size > 0 ? preset.size : 10);
    const QString letters = preset.letters.trimmed().toUpper();
    // "BI" sets both, "N" or an empty text neither; small letters work too, because of toUpper().
    start.setBold(letters.contains('B'));
    start.setItalic(letters.contains('I'));
    // The dialog lists real families only; a substituted face ("Arial" for
    // a metric twin) would otherwise open on the first family's first style.
    const QFontInfo real(start);
    start.setFamily(real.family());
    start.setStyleName(real.styleName());
    QFontDialog dialog(start, dialogParent());
    if (runModalOverOwner(dialog) != QDialog::Accepted)
        return {};
    const QFont picked = dialog.selectedFont();
    // Unchanged face: keep the name the tables use, not its local stand-in.
    const QString pickedFace = picked.family() == real.family() ? face : picked.family();
    return fontAnswer(pickedFace, picked.pointSizeF(), picked.bold(), picked.italic());
}

QString QtServices::pickPictureFile(const QString& title)
{
    // The first call starts in the user's Pictures folder, later ones where the last picture was
    // chosen. A cancelled picker leaves the folder as it was.
    if (lastPictureFolder_.isEmpty())
        lastPictureFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(dialogParent(), title.isEmpty() ? QString("Select a Picture") : title, lastPictureFolder_,
                       "Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff);;All files (*)");
    dialog.setObjectName("picturePicker");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (runModalOverOwner(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    if (!path.isEmpty())
        lastPictureFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString QtServices::pickFolder(const QString& title)
{
    QFileDialog dialog(dialogParent(), title);
    dialog.setObjectName("folderPicker");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (runModalOverOwner(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Unlike the picture picker, no folder is remembered for the next call.
    return dialog.selectedFiles().constFirst();
}

void QtServices::showTable(const QString& title, const QStringList& columns,
                           const QList<QStringList>& rows)
{
    // The window lives on the stack, so this returns only after the user has closed the table.
    TableWindow window(title, columns, rows, dialogParent());
    runModalOverOwner(window);
}

void QtServices::openWebPage(const QUrl& url) { QDesktopServices::openUrl(url); }

bool QtServices::openFile(const QString& path)
{
    // fromLocalFile() keeps a # or % as part of the file name, where parsing the path as a URL
    // would give it another meaning. True means that the desktop took the request, not that the
    // file is on view.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

WebView* QtServices::createWebView(QWidget* parent)
{
    if (webViewFactory_)
        return webViewFactory_(parent);
    return new StandInWebView(parent);
}

}  // namespace orl::ui
