/*
 * Builds the main window's menu bar and connects its entries to caller-supplied callbacks, to site
 * pages or to the text control that has the focus. The Edit commands keep no target: when
 * triggered, each looks up the focused control again and acts on that. Their enabled state is
 * worked out from the same lookup just before the Edit menu opens, and is switched back to enabled
 * when it closes. Handlers that need the callbacks or the context hold copies, because they run
 * long after the building function has returned.
 */
#include "shell/menu.h"

#include "platform/paths/settings.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orl::shell {

namespace {

// The text control the Edit commands act on: the focused one, or the line
// inside a focused spinner.
QWidget* focusedText()
{
    QWidget* w = QApplication::focusWidget();
    // A spin box is the focus proxy of its inner line edit, so Qt reports the spin box as the
    // focus widget. The line edit has to be fetched from its children to get at the text commands.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->findChild<QLineEdit*>();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return w;
    // Null covers both no focus at all and focus on some other kind of control; the callers below
    // treat it as nothing to do.
    return nullptr;
}

// Calls the slot by its name at run time, which works because the three text classes share slot
// names but no common text base class. A misspelt name still compiles and only gives a Qt warning
// when the command is used.
void invokeOnFocused(const char* slot)
{
    if (QWidget* w = focusedText())
        QMetaObject::invokeMethod(w, slot);
}

// Deletes just the selected text. The controls' own clear() slot would empty the whole text, so
// this command cannot go through invokeOnFocused().
void clearSelection()
{
    QWidget* w = focusedText();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // insert() replaces the selection, so an empty string removes it: "12345" with "34"
        // selected becomes "125". Read-only limits the user's typing and not calls from code,
        // hence the explicit test.
        if (line->hasSelectedText() && !line->isReadOnly())
            line->insert(QString());
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        // textCursor() returns a copy, but the copy edits the control's own document, so the
        // removal shows without setting the cursor back. With no selection it changes nothing.
        if (!text->isReadOnly())
            text->textCursor().removeSelectedText();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (!plain->isReadOnly())
            plain->textCursor().removeSelectedText();
    }
}

// What the focused control allows at one moment. The all-false default stands for no text control;
// `any` tells that case apart from a control that merely has nothing to undo or copy.
struct EditState {
    bool undo = false, redo = false, selection = false, writable = false, any = false;
};

EditState editState()
{
    EditState s;
    QWidget* w = focusedText();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // The values are matched to the fields by position, and all are bool, so reordering
        // EditState would mix them up without a compile error.
        s = {line->isUndoAvailable(), line->isRedoAvailable(), line->hasSelectedText(),
             !line->isReadOnly(), true};
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        // The multi-line controls keep their undo history in the document, not in the widget.
        s = {text->document()->isUndoAvailable(), text->document()->isRedoAvailable(),
             text->textCursor().hasSelection(), !text->isReadOnly(), true};
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        s = {plain->document()->isUndoAvailable(), plain->document()->isRedoAvailable(),
             plain->textCursor().hasSelection(), !plain->isReadOnly(), true};
    }
    return s;
}

QAction* addAction(QMenu* menu, const QString& caption, const QString& name,
                   const QKeySequence& key = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // Commands without a key, such as Clear, pass the empty default and get no shortcut.
    if (!key.isEmpty())
        action->setShortcut(key);
    return action;
}

}  // namespace

QMenuBar* it(QMainWindow& window, const ui::Context& context, const MenuActions& actions)
{
    auto* bar = new QMenuBar(&window);
    bar->setObjectName("menuBar");
    // The window takes ownership of the bar here.
    window.setMenuBar(bar);

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("fileMenu");
    QAction* exit = addAction(file, "E&xit", "fileExit");
    // With the window as context object the connection ends when the window is destroyed. The
    // callback is tested first because calling an empty std::function throws.
    QObject::connect(exit, &QAction::triggered, &window, [actions] {
        if (actions.exit)
            actions.exit();
    });

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("editMenu");
    QAction* undo = addAction(edit, "Undo", "editUndo", QKeySequence("Ctrl+Z"));
    QAction* redo = addAction(edit, "Redo", "editRedo", QKeySequence("Ctrl+R"));
    edit->addSeparator();
    QAction* cut = addAction(edit, "Cu&t", "editCut", QKeySequence("Ctrl+X"));
    QAction* copy = addAction(edit, "&Copy", "editCopy", QKeySequence("Ctrl+C"));
    QAction* paste = addAction(edit, "&Paste", "editPaste", QKeySequence("Ctrl+V"));
    QAction* clear = addAction(edit, "Cle&ar", "editClear");
    QAction* selectAll = addAction(edit, "Se&lect All", "editSelectAll", QKeySequence("Ctrl+A"));
    // These handlers capture nothing, so they need no context object and last as long as their
    // actions.
    QObject::connect(undo, &QAction::triggered, [] { invokeOnFocused("undo"); });
    QObject::connect(redo, &QAction::triggered, [] { invokeOnFocused("redo"); });
    QObject::connect(cut, &QAction::triggered, [] { invokeOnFocused("cut"); });
    QObject::connect(copy, &QAction::triggered, [] { invokeOnFocused("copy"); });
    QObject::connect(paste, &QAction::triggered, [] { invokeOnFocused("paste"); });
    QObject::connect(clear, &QAction::triggered, [] { clearSelection(); });
    QObject::connect(selectAll, &QAction::triggered, [] { invokeOnFocused("selectAll"); });
    // Enabled as the focused control allows, like the toolkit's own menu.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [=] {
        // One snapshot serves all seven entries. For a read-only box with selected text only Copy
        // and Select All come out enabled, as the others also need `writable`.
        const EditState s = editState();
        undo->setEnabled(s.undo && s.writable);
        redo->setEnabled(s.redo && s.writable);
        cut->setEnabled(s.selection && s.writable);
        copy->setEnabled(s.selection);
        paste->setEnabled(s.any && s.writable);
        clear->setEnabled(s.selection && s.writable);
        selectAll->setEnabled(s.any);
    });
    // A disabled QAction ignores its shortcut. Without this reset, a Copy greyed while nothing was
    // selected would stay dead to Ctrl+C until the menu was opened again.
    QObject::connect(edit, &QMenu::aboutToHide, edit, [=] {
        // Shortcuts stay live while the menu is closed.
        for (QAction* a : {undo, redo, cut, copy, paste, clear, selectAll})
            a->setEnabled(true);
    });

    // An action placed straight on the bar, not a menu, so one click triggers it with no
    // drop-down.
    QAction* settings = bar->addAction("&Settings");
    settings->setObjectName("settingsPad");
    QObject::connect(settings, &QAction::triggered, &window, [actions] {
        if (actions.settings)
            actions.settings();
    });

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("helpMenu");
    QAction* online = addAction(help, "Online Help", "helpOnline");
    help->addSeparator();
    QAction* support = addAction(help, "Tech Support", "helpSupport");
    QAction* updates = addAction(help, "Check for Updates", "helpUpdates");
    help->addSeparator();
    QAction* about = addAction(help, "About Orlenda", "helpAbout");
    QObject::connect(online, &QAction::triggered, &window,
                     [context] { ui::openSitePage(context, paths::Site::Calendar, "softwarehelp.htm"); });
    QObject::connect(support, &QAction::triggered, &window,
                     [context] { ui::openSitePage(context, paths::Site::Calendar, "contactus.htm"); });
    QObject::connect(updates, &QAction::triggered, &window,
                     [context] { ui::openSitePage(context, paths::Site::Company, "upgradeorlenda.htm"); });
    QObject::connect(about, &QAction::triggered, &window, [actions] {
        if (actions.about)
            actions.about();
    });
    return bar;
}

}  // namespace orl::shell
