#pragma once
// The program's start and end: the environment, the working folder, the
// scratch tables, the application window with its menu and the launcher, the
// event loop; the teardown after File, Exit, and `shutit` when the window is
// closed.

#include "shell/picalendar2.h"
#include "shell/projectkinds.h"

#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace orl::shell {


class Starter : public QObject {
    Q_OBJECT
public:
    enum class Ending { Running, Exit, Shutit };

    Starter(const ui::Context& context, ShellScreens& screens);
    ~Starter() override;

    // Steps up to the open launcher; returns without entering the loop.
    void start();
    // Waits in the event loop until File, Exit (teardown and the farewell
    // notice follow) or `shutit` (nothing follows) ends it.
    Ending run();

    // File, Exit.
    void exitProgram();
    // The window was closed: end the loop and quit at once.
    void shutit();

    QMainWindow& window();
    picalendar2* launcher() const { return launcher_; }
    Ending ending() const { return ending_; }

private:
    class Window;

    void openLauncher();
    void launcherClosed();
    void openSettings();
    void openAbout();
    void teardown();

    ui::Context context_;
    ShellScreens& screens_;
    std::unique_ptr<Window> window_;
    QPointer<picalendar2> launcher_;
    QEventLoop loop_;
    Ending ending_ = Ending::Running;
};

}  // namespace orl::shell
