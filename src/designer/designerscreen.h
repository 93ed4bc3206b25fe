#pragma once
// The base of every designer screen: its own tables, the working copy of
// the shown page over the project's page rows, the host side of the theme
// panel, the picture dialogs behind one opener, the neighbour screens behind
// their openers, and the activation hook that refreshes the page.
//
// The hook runs when a child screen or a picture dialog closes and when the
// user comes back to the window; it does not run for the designer's own
// message boxes, notices and pickers (quietly()). It first lets the toolkit
// drop its cached pictures, so a file a dialog rewrote shows anew.
//
// Closing the designer stores the working copy, as Save does, so no work is
// lost; a designer whose rows could not be read stores nothing.
//
// A text box is stored when it is left. A click anywhere else in the
// designer (a page tab, a layout, Preview, Order; controls that take no
// focus among them) leaves the box first, as Tab would, so what was typed
// reaches the page it was typed on; closing leaves it too.

#include "designer/pagerows.h"
#include "designer/picturedialogs.h"
#include "designer/workingcopy.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "shell/projectkinds.h"
#include "themes/themepanelhost.h"

#include <QString>
#include <functional>
#include <memory>

namespace orl::report {
class ProblemLog;
}

namespace orl::designer {

class DesignerScreen : public ui::Screen, public themes::ThemePanelHost {
    Q_OBJECT
public:
    DesignerScreen(const ui::Context& context, QVariantList values, PageTable pageTable,
                   PageFieldNames fieldNames, QWidget* parent = nullptr);
    ~DesignerScreen() override;

    // The project name the designer was opened with (`calname`).
    const QString& calname() const { return calname_; }
    PageRows& pageRows() { return *rows_; }
    WorkingCopy& workingCopy() { return copy_; }
    const WorkingCopy& workingCopy() const { return copy_; }

    // Leaves the text box the user is typing in, as Tab would.
    void leaveTextBox();

    // A test puts in scripted picture dialogs; a blank opener is refused
    // (shell::MissingOpener), so a slot always opens a dialog.
    void setPictureDialogs(PictureDialogOpener opener);

    // False when the project's rows could not be read at opening: the
    // designer then stores nothing.
    bool rowsReadable() const { return rowsReadable_; }

    // themes::ThemePanelHost
    ui::Screen& designer() override { return *this; }
    QString projectName() const override { return calname_; }
    QString themeName() const override { return themename_; }
    void setThemeName(const QString& name) override { themename_ = name; }

protected:
    // The refresh the activation hook runs (`swazzle`, `swami`).
    virtual void refreshPage() = 0;
    // The store step (`savepics`); also run as the designer closes.
    virtual void storeWorkingCopy() = 0;

    // Opens a picture dialog on `target`; `saved` runs only when the dialog
    // wrote the picture (then the designer records the path).
    void openPictureDialog(pictures::PictureDialogKind kind, const QString& target, PictureSaved saved);
    // Opens a neighbour screen modally with `values`, then runs the hook. The
    // program fills every opener (checked as its table is made).
    void openNeighbour(const shell::ScreenFactory& opener, const QVariantList& values);
    // The same, modeless and owned by the designer (the approval screen of
    // every designer): the call returns at once, the screen takes input while
    // the designer is open, closes with it, and the hook runs once it has
    // closed.
    void openNeighbourModeless(const shell::ScreenFactory& opener, const QVariantList& values);
    // Runs `work`, telling a table failure in a message box.
    bool guarded(const std::function<void()>& work);
    // Runs `work` (a preview, print or PDF of its page), then tells in one
    // box what the run met on the way: a damaged picture left out, a layout
    // fault. Nothing is said when all went well.
    void runTellingFaults(report::ProblemLog& problems, const std::function<void()>& work);
    // Runs `work` (a message box, a notice, a picker) without the activation
    // that the window gets back when it closes.
    void quietly(const std::function<void()>& work);
    // Tells the user in a message box, quietly.
    void tell(const QString& text, ui::Icon icon = ui::Icon::Exclamation);
    // A brief notice after Save, which otherwise shows nothing; none for a
    // designer that stores nothing.
    void tellSaved();

    // Marks the rows unreadable: the designer keeps out of them from now on.
    void setRowsUnreadable() { rowsReadable_ = false; }

    void onActivated() override;
    void onClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString themename_;

private:
    QString calname_;
    std::unique_ptr<PageRows> rows_;
    WorkingCopy copy_;
    PictureDialogOpener pictureDialogs_;
    bool rowsReadable_ = true;
    int quiet_ = 0;
    bool refreshing_ = false;
};

}  // namespace orl::designer
