#include "shell/starter.h"

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/ui/services.h"
#include "shell/launcherpictures.h"
#include "shell/menu.h"
#include "shell/picalendar2.h"
#include "shell/velmabout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <future>

namespace orl::shell {

// The application window; closing it by any way runs `shutit`.
class Starter::Window : public QMainWindow {
public:
    explicit Window(Starter& starter) : starter_(starter) { setObjectName("applicationWindow"); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (starter_.ending() == Ending::Running)
            starter_.shutit();
        e->accept();
    }

private:
    Starter& starter_;
};

Starter::Starter(const ui::Context& context, ShellScreens& screens)
    : context_(context), screens_(screens), window_(std::make_unique<Window>(*this))
{
}

Starter::~Starter() = default;

QMainWindow& Starter::window() { return *window_; }

void Starter::start()
{
    // Every path of the program is relative to the working folder.
    context_.paths.ensureFolders();
    QDir::setCurrent(context_.paths.sourcesDir());

    // Emptying the scratch tables is mostly waiting for the disk: it runs
    // while the window is shown, and ends (or fails) before anything else
    // touches a table.
    std::future<void> scratch = std::async(std::launch::async, [dataDir = context_.paths.dataDir()] {
        catalog::recreateScratchTables(dataDir);
    });

    context_.shared.qvbackcolor.reset();
    // Application-wide, so every window and dialog carries the program's icon.
    QApplication::setWindowIcon(programIcon(context_.paths));
    // Without a window manager a maximised window keeps its size; start it
    // at the whole screen so it fills the desktop either way.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();

    scratch.get();

    it(*window_, context_,
       {[this] { exitProgram(); }, [this] { openSettings(); }, [this] { openAbout(); }});
    window_->setWindowTitle("Orlenda");
    openLauncher();
}

Starter::Ending Starter::run()
{
    if (ending_ == Ending::Running)
        loop_.exec();
    if (ending_ == Ending::Exit)
        teardown();
    return ending_;
}

void Starter::exitProgram()
{
    if (ending_ != Ending::Running)
        return;
    ending_ = Ending::Exit;
    loop_.exit(0);
}

void Starter::shutit()
{
    if (ending_ != Ending::Running)
        return;
    ending_ = Ending::Shutit;
    loop_.exit(0);
}

void Starter::openLauncher()
{
    auto* launcher = new picalendar2(context_, screens_, window_.get());
    launcher_ = launcher;
    window_->setCentralWidget(launcher);
    // Queued: the launcher is still inside its own close when it signals.
    connect(launcher, &ui::Screen::closed, this, &Starter::launcherClosed, Qt::QueuedConnection);
    launcher->show();
    launcher->setFocus();
}

void Starter::launcherClosed()
{
    picalendar2* closed = launcher_;
    if (!closed || ending_ != Ending::Running)
        return;
    const bool packit = closed->packit();
    window_->takeCentralWidget();
    closed->deleteLater();
    launcher_ = nullptr;
    if (!packit)
        return;
    // Maintenance runs with every table of the launcher closed.
    if (std::unique_ptr<ui::Screen> megapack = screens_.maintenance(context_, {}, window_.get()))
        megapack->showModal();
    if (ending_ == Ending::Running)
        openLauncher();
}

void Starter::openSettings()
{
    if (launcher_)
        launcher_->openSettings();
}

void Starter::openAbout()
{
    if (!launcher_)
        return;
    velmabout about(context_, launcher_->tables(), window_.get());
    launcher_->openChild(about);
}

void Starter::teardown()
{
    // Closes every screen, and with them every table they hold.
    if (launcher_) {
        window_->takeCentralWidget();
        launcher_->done(QDialog::Rejected);
        delete launcher_.data();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window_.get() && w->isVisible())
            w->close();
    if (QMenuBar* bar = window_->menuBar())
        bar->clear();
    window_->hide();
    context_.shared = {};
    context_.services.notice("See you next time");
}

}  // namespace orl::shell
